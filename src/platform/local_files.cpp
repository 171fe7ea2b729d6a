/*
 * Wraps std::filesystem copy and delete as true/false results through the error_code overloads,
 * which report failure instead of throwing. It also derives the per-user data and config
 * directories and the directory of the running executable.
 */
#include "platform/local_files.h"

#include <cstdlib>
#include <system_error>

namespace vaskelith {

namespace fs = std::filesystem;

bool copyLocalFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // An existing target is overwritten, and a missing source gives false.
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, error) && !error;
}

bool deleteLocalFile(const fs::path& file) {
    std::error_code error;
    return fs::remove(file, error) && !error;
}

namespace {
fs::path xdgDirectory(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // Only an absolute value is used. A relative or empty value falls back, so HOME set to H gives
    // H/.local/share/vaskelith.
    if (value != nullptr && value[0] == '/') return fs::path(value) / "vaskelith";
    const char* home = std::getenv("HOME");
    // With no HOME, the system's temporary directory serves as the base.
    const fs::path base = (home != nullptr && home[0] != '\0') ? fs::path(home) : fs::temp_directory_path();
    return base / fallback / "vaskelith";
}
}  // namespace

fs::path defaultUserDataDirectory() { return xdgDirectory("XDG_DATA_HOME", ".local/share"); }
fs::path defaultUserConfigDirectory() { return xdgDirectory("XDG_CONFIG_HOME", ".config"); }

fs::path executableDirectory() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    // When /proc/self/exe cannot be read, the current directory is returned instead.
    if (error) return fs::current_path(error);
    return self.parent_path();
}

}  // namespace vaskelith
