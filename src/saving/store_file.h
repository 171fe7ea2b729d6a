#pragma once
// The password-protected file facility: a text file that lives encrypted and
// authenticated on disk. It is opened whole into memory (a file that fails to
// decrypt is never half-read), edited there, and written back atomically
// when closed.
//
// On disk: "VSKSTORE" (8 bytes), format version (1 byte), Argon2id
// operations and memory limit (2 x 4 bytes, little-endian), salt (16 bytes),
// nonce (24 bytes), then the content sealed with XChaCha20-Poly1305; the
// header is authenticated along with the content.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/files.h"

namespace vaskelith {

enum class StoreMode {
    Read,       // an existing file; fails when it is missing or cannot be opened
    Rewrite,    // created, or emptied, for writing
    ReadWrite,  // an existing file, or a new empty one when it is missing
};

enum class StoreOpenError { Missing, Unreadable, WrongPasswordOrDamaged, NotAStore, Unsupported, NotAFile, TooLarge };

// What the file format adds to its content: the header and the tag.
std::size_t storeOverheadBytes();

class StoreFile {
public:
    // An existing file larger than maxBytes, or one that is not a regular
    // file, is refused before it is read.
    static std::optional<StoreFile> open(const std::filesystem::path& file, StoreMode mode, const std::string& password,
                                         StoreOpenError* error = nullptr, std::size_t maxBytes = kDefaultReadLimit);
    // Empties the content (the file is written whole when closed).
    void clear() {
        content_.clear();
        position_ = 0;
        dirty_ = true;
    }

    // Reads one line without its line break and moves past it.
    std::string readLine();
    bool atEnd() const { return position_ >= content_.size(); }
    std::size_t position() const { return position_; }
    void seek(std::size_t position) { position_ = position < content_.size() ? position : content_.size(); }
    void seekEnd() { position_ = content_.size(); }
    // Inserts text + CR LF at the current position; the position moves past it.
    void insertLine(const std::string& text);
    // Removes count bytes at the current position, closing the gap.
    void deleteBytes(std::size_t count);
    std::string readBytes(std::size_t count);
    void write(const std::string& bytes);
    std::size_t length() const { return content_.size(); }
    const std::string& content() const { return content_; }
    // Writes a changed file back; true when nothing needed writing or the
    // write reached the disk whole.
    bool close();

private:
    StoreFile() = default;

    std::filesystem::path file_;
    std::string password_;
    std::string salt_;
    std::string content_;
    std::size_t position_ = 0;
    bool writable_ = false;
    bool dirty_ = false;
};

// Seals content for the file format above; exposed for tests and fuzzing.
std::string sealStore(const std::string& content, const std::string& password, const std::string& salt);
// Opens sealed bytes; nothing when they are not a store this password opens.
std::optional<std::string> unsealStore(const std::string& bytes, const std::string& password,
                                       StoreOpenError* error = nullptr);

}  // namespace vaskelith
