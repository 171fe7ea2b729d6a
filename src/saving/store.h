#pragma once
// The settings store: sections of key=value lines in a password-protected
// file. Every call opens the file, does its work and closes it again.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "saving/store_file.h"

namespace vaskelith {

class Platform;

// A name without a directory part lives in the player's data directory.
std::filesystem::path resolveStoreFile(const Platform& platform, const std::string& fileName);

bool writeStoreKey(Platform& platform, const std::string& fileName, const std::string& password,
                   const std::string& section, const std::string& key, const std::string& value);
std::string readStoreKey(Platform& platform, const std::string& fileName, const std::string& password,
                         const std::string& section, const std::string& key, const std::string& defaultValue = "");
bool changeStorePassword(Platform& platform, const std::string& fileName, const std::string& oldPassword = "",
                         const std::string& newPassword = "");

// The same as writeStoreKey for each pair in order, but with one opening of
// the file and one atomic write at the end: a save is then either wholly on
// the disk or not at all. Returns false when the file could not be opened or
// written; pairs that writeStoreKey would refuse are skipped.
bool writeStoreKeys(Platform& platform, const std::string& fileName, const std::string& password,
                    const std::string& section, const std::vector<std::pair<std::string, std::string>>& pairs);
// Reads many keys with one opening; false when the file cannot be opened
// (values are then all "", and error says why). A file larger than maxBytes
// is refused unread.
bool readStoreKeys(Platform& platform, const std::string& fileName, const std::string& password,
                   const std::string& section, const std::vector<std::string>& keys, std::vector<std::string>& values,
                   StoreOpenError* error = nullptr, std::size_t maxBytes = kDefaultReadLimit);
// Makes the file hold exactly the section with these pairs, in one atomic
// write. An existing file must open with the password (a foreign or damaged
// file is never overwritten) and be at most maxBytes.
bool replaceStoreSection(Platform& platform, const std::string& fileName, const std::string& password,
                         const std::string& section, const std::vector<std::pair<std::string, std::string>>& pairs,
                         std::size_t maxBytes = kDefaultReadLimit);

}  // namespace vaskelith
