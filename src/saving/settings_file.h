#pragma once
// The text of a settings file: "key=value" lines, read leniently and written
// back with every line the game did not change exactly as it was, so that a
// player's comments, blank lines and settings of other versions survive.

#include <optional>
#include <string>
#include <vector>

namespace vaskelith {

struct SettingsText {
    // The file's lines without their line ends (a "\r" of a CRLF file stays).
    std::vector<std::string> lines;
};

SettingsText parseSettings(const std::string& text);
// Every line followed by a line end.
std::string formatSettings(const SettingsText& settings);

// The value of the first line whose key is `key`, as written after the "="
// (a password may hold blanks); blanks around the key do not count, and "#"
// or ";" begins a comment line. Nothing when no line has the key.
std::optional<std::string> settingValue(const SettingsText& settings, const std::string& key);
// The same value as a whole number, blanks around it allowed; nothing when
// it is missing or not a number.
std::optional<int> settingNumber(const SettingsText& settings, const std::string& key);
// Replaces the first line of `key` in place, or adds one at the end.
void setSetting(SettingsText& settings, const std::string& key, const std::string& value);

}  // namespace vaskelith
