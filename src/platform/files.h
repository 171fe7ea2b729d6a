#pragma once
// The one place where the game touches the disk: file services shared by the
// platforms and the core (plain std::filesystem calls, the atomic write of a
// save, the per-user directories of the freedesktop conventions). Nothing
// here throws: a failure is a false or an empty result.

#include <filesystem>
#include <optional>
#include <string>

namespace vaskelith {

bool copyLocalFile(const std::filesystem::path& from, const std::filesystem::path& to);
bool deleteLocalFile(const std::filesystem::path& file);
bool fileExists(const std::filesystem::path& file);
// Creates a directory and its parents; true when it exists afterwards.
bool makeDirectories(const std::filesystem::path& directory);
// $XDG_DATA_HOME/vaskelith or ~/.local/share/vaskelith
std::filesystem::path defaultUserDataDirectory();
// $XDG_CONFIG_HOME/vaskelith or ~/.config/vaskelith
std::filesystem::path defaultUserConfigDirectory();
// The directory that holds the running executable.
std::filesystem::path executableDirectory();
// Where the game's sounds, music and help texts lie for a program in
// programDirectory: beside it (a build tree, an unpacked archive), else in
// installedData taken relative to it (an installed tree, wherever its prefix
// was moved). With neither there it is programDirectory, so that what goes
// missing is named where a player would look first.
std::filesystem::path findRunDirectory(const std::filesystem::path& programDirectory,
                                       const std::filesystem::path& installedData);
// findRunDirectory for the running program and the layout it was built for.
std::filesystem::path programRunDirectory();

}  // namespace vaskelith

namespace vaskelith {

// Replaces file with bytes so that a crash or a kill at any moment leaves
// either the old file or the new one, whole: the bytes go to a temporary
// file beside it, are flushed to the disk, and the temporary file is renamed
// over the old one. Returns false (and leaves the old file) on any failure,
// a full disk and a file-size limit alike. A link is written through: its
// target is replaced, in the target's folder, and the link stays.
// Temporary files that an earlier write of the same file left behind (a
// kill between creating and renaming one) are removed first.
bool atomicWriteFile(const std::filesystem::path& file, const std::string& bytes);

enum class FileReadError { Missing, NotAFile, TooLarge, Unreadable };

// Larger than any file the game reads (levels, texts, settings); callers that
// know their own bound pass it.
inline constexpr std::size_t kDefaultReadLimit = 64u << 20;

// Reads a whole regular file of at most maxBytes; nothing when it cannot be
// read. A directory, a pipe or a device is refused before anything is read,
// and without blocking; so is a file larger than maxBytes.
std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::size_t maxBytes = kDefaultReadLimit,
                                         FileReadError* error = nullptr);

}  // namespace vaskelith
