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
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// The temporary files of one target: "." + its name + "." + six characters
// that mkstemp chose.
bool isTemporaryOf(const fs::path& candidate, const std::string& prefix) {
    const std::string name = candidate.filename().string();
    return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}

// A write killed between mkstemp and rename leaves its temporary file; the
// next write of the same file clears them, so they never pile up. Only
// regular files of exactly our pattern are touched, and only when no living
// writer holds the lock that every write keeps on its temporary file (a
// second game saving to the same file at the same moment).
void removeStaleTemporaries(const fs::path& directory, const std::string& prefix) {
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        if (!isTemporaryOf(it->path(), prefix)) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
        ::close(fd);
    }
}

// The file a name finally stands for: a settings file kept by a dotfile
// manager is a link, and the link must stay one. Nothing for a loop.
std::optional<fs::path> linkTarget(const fs::path& file) {
    fs::path at = file;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(at, error)) return at;
        const fs::path next = fs::read_symlink(at, error);
        if (error) return std::nullopt;
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return std::nullopt;
}

// A temporary file of our pattern, created and locked. Another writer's
// clean-up may lock and remove it between the two steps; it is then
// created again, so that the lock is always on a file that has its name.
int createLockedTemporary(const fs::path& directory, const std::string& prefix, fs::path& temporary) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string pattern = (directory / (prefix + "XXXXXX")).string();
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) return -1;
        // A clean-up holds the lock only while it removes the file, so this
        // waits a moment at most. Where the file system has no locks the
        // write goes on unguarded, as it must.
        struct stat info {};
        const bool locked = ::flock(fd, LOCK_EX) == 0;
        if (!locked || (::fstat(fd, &info) == 0 && info.st_nlink > 0)) {
            temporary = pattern;
            return fd;
        }
        ::close(fd);  // removed before it was locked: a new one
    }
    return -1;
}
}  // namespace

bool atomicWriteFile(const fs::path& target, const std::string& bytes) {
    // Past a file-size limit (ulimit -f) a write would kill the game with
    // SIGXFSZ; ignored, the write fails with EFBIG like one to a full disk,
    // and the running game is kept.
    static const bool fileSizeSignalIgnored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    (void)fileSizeSignalIgnored;
    const std::optional<fs::path> resolved = linkTarget(target);
    if (!resolved) return false;
    const fs::path& file = *resolved;
    const fs::path directory = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = "." + file.filename().string() + ".";
    removeStaleTemporaries(directory, prefix);
    fs::path temporary;
    const int fd = createLockedTemporary(directory, prefix, temporary);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Renamed before it is closed, so the lock covers it until it has its
    // final name.
    if (ok) ok = ::rename(temporary.c_str(), file.c_str()) == 0;
    ok = (::close(fd) == 0) && ok;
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

std::optional<std::string> readWholeFile(const fs::path& file, std::size_t maxBytes, FileReadError* error) {
    auto fail = [&](FileReadError e) -> std::optional<std::string> {
        if (error != nullptr) *error = e;
        return std::nullopt;
    };
    // O_NONBLOCK: opening a named pipe must not wait for a writer. The type
    // is then checked on what was opened, not on the name, so a link cannot
    // be swapped in between.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(errno == ENOENT || errno == ENOTDIR ? FileReadError::Missing : FileReadError::Unreadable);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(FileReadError::Unreadable);
    if (!S_ISREG(info.st_mode)) return fail(FileReadError::NotAFile);
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes) return fail(FileReadError::TooLarge);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(FileReadError::Unreadable);
        }
        if (got == 0) break;
        // The file may grow while it is read; the bound holds all the same.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) return fail(FileReadError::TooLarge);
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

}  // namespace vaskelith
