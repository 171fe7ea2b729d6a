#include "platform/files.h"

#include <cstdlib>
#include <system_error>

#include "build_info.h"

namespace vaskelith {

namespace fs = std::filesystem;

bool copyLocalFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, error) && !error;
}

bool deleteLocalFile(const fs::path& file) {
    std::error_code error;
    return fs::remove(file, error) && !error;
}

bool fileExists(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error);
}

bool makeDirectories(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    return fs::is_directory(directory, error);
}

namespace {
fs::path xdgDirectory(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') return fs::path(value) / "vaskelith";
    const char* home = std::getenv("HOME");
    const fs::path base = (home != nullptr && home[0] != '\0') ? fs::path(home) : fs::temp_directory_path();
    return base / fallback / "vaskelith";
}
}  // namespace

fs::path defaultUserDataDirectory() { return xdgDirectory("XDG_DATA_HOME", ".local/share"); }
fs::path defaultUserConfigDirectory() { return xdgDirectory("XDG_CONFIG_HOME", ".config"); }

fs::path executableDirectory() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::current_path(error);
    return self.parent_path();
}

fs::path findRunDirectory(const fs::path& programDirectory, const fs::path& installedData) {
    // The help text is in every complete tree, even one built without sounds.
    if (fileExists(programDirectory / "readme.txt")) return programDirectory;
    const fs::path installed = (programDirectory / installedData).lexically_normal();
    if (fileExists(installed / "readme.txt")) return installed;
    return programDirectory;
}

fs::path programRunDirectory() { return findRunDirectory(executableDirectory(), kInstalledDataFromProgram); }

}  // namespace vaskelith

#include <cerrno>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

namespace vaskelith {

namespace {
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}
}  // namespace

bool atomicWriteFile(const fs::path& file, const std::string& bytes) {
    const fs::path directory = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::string pattern = (directory / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return false;
    const fs::path temporary = pattern;
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    // The rename itself must reach the disk too, or a power cut could bring
    // back the old name.
    const int directoryFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (directoryFd >= 0) {
        ::fsync(directoryFd);
        ::close(directoryFd);
    }
    return true;
}

std::optional<std::string> readWholeFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace vaskelith
