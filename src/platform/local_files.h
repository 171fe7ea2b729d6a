#pragma once
// File services shared by the platforms: plain std::filesystem calls, plus
// the per-user directories of the freedesktop conventions.

#include <filesystem>

namespace vaskelith {

bool copyLocalFile(const std::filesystem::path& from, const std::filesystem::path& to);
bool deleteLocalFile(const std::filesystem::path& file);
// $XDG_DATA_HOME/vaskelith or ~/.local/share/vaskelith
std::filesystem::path defaultUserDataDirectory();
// $XDG_CONFIG_HOME/vaskelith or ~/.config/vaskelith
std::filesystem::path defaultUserConfigDirectory();
// The directory that holds the running executable.
std::filesystem::path executableDirectory();

}  // namespace vaskelith
