/*
 * Seals text into a password-protected file, opens it again and gives callers an in-memory cursor
 * over the plain text. A sealed file is a header (fixed marker bytes, format version, Argon2id
 * cost and salt, and a random nonce) followed by the XChaCha20-Poly1305 ciphertext of the whole
 * content, with the header bound in as additional data. StoreFile::open either reads and unseals
 * the file or starts fresh. readLine, insertLine, write and the other edits move position_ over
 * content_ and mark it dirty. close seals the content under the same salt with a new nonce and
 * writes it atomically, and keys are derived once per password, salt and cost, then cached for the
 * process.
 */
#include "saving/store_file.h"

#include <sodium.h>

#include <array>
#include <cstring>
#include <map>
#include <utility>

#include "platform/files.h"

namespace vaskelith {

namespace {
constexpr char kMagic[8] = {'V', 'S', 'K', 'S', 'T', 'O', 'R', 'E'};
constexpr unsigned char kVersion = 1;
constexpr std::size_t kSaltSize = crypto_pwhash_SALTBYTES;
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
// Magic 8, version 1, ops 4, memory 4, salt 16 and nonce 24 bytes make 57 in all, which puts the
// salt at offset 17 (sizeof kMagic + 9) and the nonce at offset 33.
constexpr std::size_t kHeaderSize = sizeof kMagic + 1 + 4 + 4 + kSaltSize + kNonceSize;
constexpr std::size_t kKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
// Argon2id at the smallest cost that the usual advice for password hashing
// allows (7 MiB, 5 passes): a saved game must open quickly, and the first
// save or load of a session lifts the game's memory by about 7 MB. The
// password guards against tampering rather than against a determined
// attacker who has the program. Each file names its own cost in its header,
// so files written at an earlier cost (4 MiB and 3 passes, 16 MiB before
// that) open as they are.
constexpr std::uint32_t kOpsLimit = 5;
constexpr std::uint32_t kMemLimitKiB = 7 * 1024;
// Limits a foreign file cannot push beyond, so that a crafted header cannot
// make the key derivation take seconds or a lot of memory. The memory bound
// is the most that any save of the game ever asked for, so every one of
// them still opens.
constexpr std::uint32_t kMaxOpsLimit = 8;
constexpr std::uint32_t kMaxMemLimitKiB = 16 * 1024;

using Key = std::array<unsigned char, kKeySize>;

// sodium_init runs once per process under the function-local static; each entry point checks the
// result first and fails if the init failed.
bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Little-endian: 7168 (kMemLimitKiB) is written as the bytes 00 1C 00 00.
void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Reads back in putU32's order; the caller must make sure that four bytes exist at `at`.
std::uint32_t getU32(const std::string& in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

// A save writes and re-opens the same file many times; deriving the key
// once per password, salt and cost keeps that fast. The cache lives only in
// this process.
std::optional<Key> deriveKey(const std::string& password, const std::string& salt, std::uint32_t ops,
                             std::uint32_t memKiB) {
    // The id joins the password, a NUL, the salt and both costs, so the same password under
    // another salt or cost derives its own key.
    static std::map<std::string, Key> cache;
    std::string id = password;
    id += '\0';
    id += salt;
    putU32(id, ops);
    putU32(id, memKiB);
    if (auto found = cache.find(id); found != cache.end()) return found->second;
    Key key{};
    if (crypto_pwhash(key.data(), key.size(), password.data(), password.size(),
                      reinterpret_cast<const unsigned char*>(salt.data()), ops, static_cast<std::size_t>(memKiB) * 1024,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    // The cache is emptied all at once after it grows past 64 keys, which bounds its memory
    // without tracking the age of entries.
    if (cache.size() > 64) cache.clear();
    cache.emplace(std::move(id), key);
    return key;
}

std::string randomBytes(std::size_t n) {
    std::string bytes(n, '\0');
    randombytes_buf(bytes.data(), n);
    return bytes;
}
}  // namespace

// The 57 header bytes plus the 16-byte Poly1305 tag, so a sealed file is 73 bytes longer than its
// content.
std::size_t storeOverheadBytes() { return kHeaderSize + crypto_aead_xchacha20poly1305_ietf_ABYTES; }

std::string sealStore(const std::string& content, const std::string& password, const std::string& salt) {
    // An empty result signals failure; a real seal is never empty because it always holds at least
    // the header and the tag.
    if (!sodiumReady() || salt.size() != kSaltSize) return {};
    const std::optional<Key> key = deriveKey(password, salt, kOpsLimit, kMemLimitKiB);
    if (!key) return {};
    std::string out(kMagic, sizeof kMagic);
    out += static_cast<char>(kVersion);
    putU32(out, kOpsLimit);
    putU32(out, kMemLimitKiB);
    out += salt;
    // A fresh nonce for every seal: close reuses the file's salt and therefore its key, so the
    // nonce is what keeps each encryption distinct.
    const std::string nonce = randomBytes(kNonceSize);
    out += nonce;
    std::string sealed(content.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    unsigned long long sealedSize = 0;
    // The header built so far, nonce included, is the additional data, so any change to the
    // version, cost, salt or nonce makes decryption fail.
    crypto_aead_xchacha20poly1305_ietf_encrypt(reinterpret_cast<unsigned char*>(sealed.data()), &sealedSize,
                                               reinterpret_cast<const unsigned char*>(content.data()), content.size(),
                                               reinterpret_cast<const unsigned char*>(out.data()), out.size(), nullptr,
                                               reinterpret_cast<const unsigned char*>(nonce.data()), key->data());
    sealed.resize(sealedSize);
    return out + sealed;
}

std::optional<std::string> unsealStore(const std::string& bytes, const std::string& password, StoreOpenError* error) {
    auto fail = [&](StoreOpenError e) -> std::optional<std::string> {
        if (error != nullptr) *error = e;
        return std::nullopt;
    };
    if (!sodiumReady()) return fail(StoreOpenError::Unreadable);
    // The checks run from cheapest to dearest: the marker, the length, the version, the cost
    // bounds, and only then the key derivation.
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return fail(StoreOpenError::NotAStore);
    // Fewer than 73 bytes cannot hold a header and a tag; this check also keeps the getU32 and
    // substr reads below within the bytes.
    if (bytes.size() < kHeaderSize + crypto_aead_xchacha20poly1305_ietf_ABYTES)
        return fail(StoreOpenError::WrongPasswordOrDamaged);
    if (static_cast<unsigned char>(bytes[sizeof kMagic]) != kVersion) return fail(StoreOpenError::Unsupported);
    const std::uint32_t ops = getU32(bytes, sizeof kMagic + 1);
    const std::uint32_t memKiB = getU32(bytes, sizeof kMagic + 5);
    // The costs come from the file itself, so they are bounded here before any derivation work is
    // spent on them.
    if (ops < crypto_pwhash_OPSLIMIT_MIN || ops > kMaxOpsLimit || memKiB < 8 || memKiB > kMaxMemLimitKiB)
        return fail(StoreOpenError::WrongPasswordOrDamaged);
    const std::string salt = bytes.substr(sizeof kMagic + 9, kSaltSize);
    const std::string nonce = bytes.substr(sizeof kMagic + 9 + kSaltSize, kNonceSize);
    const std::optional<Key> key = deriveKey(password, salt, ops, memKiB);
    // A derivation that fails is reported as unreadable rather than as a wrong password.
    if (!key) return fail(StoreOpenError::Unreadable);
    const std::size_t sealedSize = bytes.size() - kHeaderSize;
    // The length check guarantees that sealedSize is at least the 16-byte tag, so this subtraction
    // cannot wrap.
    std::string content(sealedSize - crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    unsigned long long contentSize = 0;
    // Decryption fails both for a wrong password and for any changed byte, so the error cannot
    // tell the two apart.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(content.data()), &contentSize, nullptr,
            reinterpret_cast<const unsigned char*>(bytes.data()) + kHeaderSize, sealedSize,
            reinterpret_cast<const unsigned char*>(bytes.data()), kHeaderSize,
            reinterpret_cast<const unsigned char*>(nonce.data()), key->data()) != 0)
        return fail(StoreOpenError::WrongPasswordOrDamaged);
    content.resize(contentSize);
    return content;
}

std::optional<StoreFile> StoreFile::open(const std::filesystem::path& file, StoreMode mode, const std::string& password,
                                         StoreOpenError* error, std::size_t maxBytes) {
    if (!sodiumReady()) {
        if (error != nullptr) *error = StoreOpenError::Unreadable;
        return std::nullopt;
    }
    StoreFile store;
    store.file_ = file;
    store.password_ = password;
    store.writable_ = mode != StoreMode::Read;
    // A fresh store starts with empty content and a new random salt.
    auto fresh = [&]() -> std::optional<StoreFile> {
        store.salt_ = randomBytes(kSaltSize);
        store.dirty_ = true;  // creating or emptying the file is itself a change
        return store;
    };
    // Rewrite never reads the existing file, so it succeeds even when that file is foreign or
    // damaged; close then replaces it.
    if (mode == StoreMode::Rewrite) return fresh();
    FileReadError readError{};
    const std::optional<std::string> bytes = readWholeFile(file, maxBytes, &readError);
    if (!bytes) {
        // Only ReadWrite turns a missing file into an empty store; Read reports it as Missing.
        if (readError == FileReadError::Missing && mode == StoreMode::ReadWrite) return fresh();
        if (error != nullptr) {
            switch (readError) {
                case FileReadError::Missing: *error = StoreOpenError::Missing; break;
                case FileReadError::NotAFile: *error = StoreOpenError::NotAFile; break;
                case FileReadError::TooLarge: *error = StoreOpenError::TooLarge; break;
                case FileReadError::Unreadable: *error = StoreOpenError::Unreadable; break;
            }
        }
        return std::nullopt;
    }
    // unsealStore fills in error itself when it fails.
    std::optional<std::string> content = unsealStore(*bytes, password, error);
    if (!content) return std::nullopt;
    store.content_ = std::move(*content);
    // The file's own salt is kept, so close seals again under the same cached key with only a new
    // nonce.
    store.salt_ = bytes->substr(sizeof kMagic + 9, kSaltSize);
    return store;
}

// At the end of the content this returns "" and leaves position_ there, so callers test atEnd
// rather than looking for an empty line.
std::string StoreFile::readLine() {
    const std::size_t end = content_.find('\n', position_);
    std::string line;
    if (end == std::string::npos) {
        line = content_.substr(position_);
        position_ = content_.size();
    } else {
        line = content_.substr(position_, end - position_);
        position_ = end + 1;
    }
    // Only one "\r" is dropped, so CRLF and LF files read as the same lines.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// Every inserted line ends in CRLF, whatever the file's own line endings; position_ moves past it
// so that successive inserts stay in order.
void StoreFile::insertLine(const std::string& text) {
    const std::string line = text + "\r\n";
    content_.insert(position_, line);
    position_ += line.size();
    dirty_ = true;
}

// Erases from position_ without moving it; position_ must not lie beyond the content.
void StoreFile::deleteBytes(std::size_t count) {
    content_.erase(position_, count);
    dirty_ = true;
}

std::string StoreFile::readBytes(std::size_t count) {
    std::string bytes = content_.substr(position_, count);
    position_ += bytes.size();
    return bytes;
}

// Overwrites from position_ and can extend past the end: content "abc" at position 1 written with
// "XYZW" becomes "aXYZW".
void StoreFile::write(const std::string& bytes) {
    content_.replace(position_, std::min(bytes.size(), content_.size() - position_), bytes);
    position_ += bytes.size();
    dirty_ = true;
}

bool StoreFile::close() {
    // A read-only or unchanged store succeeds without touching the disk.
    if (!writable_ || !dirty_) return true;
    const std::string sealed = sealStore(content_, password_, salt_);
    if (sealed.empty()) return false;
    // The whole sealed file goes to disk through atomicWriteFile, and close reports that write's
    // result.
    dirty_ = false;
    return atomicWriteFile(file_, sealed);
}

}  // namespace vaskelith
