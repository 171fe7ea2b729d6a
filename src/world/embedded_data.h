#pragma once
// Files of the data directory, built into the program.

#include <optional>
#include <span>
#include <string_view>

namespace vaskelith {

struct EmbeddedFile {
    const char* path;  // relative to data/, with '/' separators
    const char* bytes;
    unsigned long size;
};

std::span<const EmbeddedFile> embeddedFiles();

inline std::optional<std::string_view> embeddedFile(std::string_view path) {
    for (const EmbeddedFile& file : embeddedFiles())
        if (path == file.path) return std::string_view(file.bytes, file.size);
    return std::nullopt;
}

}  // namespace vaskelith
