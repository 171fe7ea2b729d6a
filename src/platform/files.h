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
// over the old one. Returns false (and leaves the old file) on any failure.
bool atomicWriteFile(const std::filesystem::path& file, const std::string& bytes);
// Reads a whole file; nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

}  // namespace vaskelith
