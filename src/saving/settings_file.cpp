#include "saving/settings_file.h"

#include <charconv>

namespace vaskelith {

namespace {
const char* const kBlanks = " \t\r";

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

struct KeyValue {
    std::string key;
    std::string value;
};

// The value is kept as written, blanks and all, up to the line end: a
// password may hold blanks, and it must open the saves it has sealed.
std::optional<KeyValue> splitLine(const std::string& line) {
    const std::string content = trim(line);
    if (content.empty() || content[0] == '#' || content[0] == ';') return std::nullopt;
    const auto equals = line.find('=');
    if (equals == std::string::npos) return std::nullopt;
    std::string value = line.substr(equals + 1);
    if (!value.empty() && value.back() == '\r') value.pop_back();
    return KeyValue{trim(line.substr(0, equals)), value};
}
}  // namespace

SettingsText parseSettings(const std::string& text) {
    SettingsText settings;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find('\n', at);
        if (end == std::string::npos) {
            settings.lines.push_back(text.substr(at));
            break;
        }
        settings.lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return settings;
}

std::string formatSettings(const SettingsText& settings) {
    std::string text;
    for (const std::string& line : settings.lines) text += line + "\n";
    return text;
}

std::optional<std::string> settingValue(const SettingsText& settings, const std::string& key) {
    for (const std::string& line : settings.lines)
        if (const auto pair = splitLine(line); pair && pair->key == key) return pair->value;
    return std::nullopt;
}

std::optional<int> settingNumber(const SettingsText& settings, const std::string& key) {
    const std::optional<std::string> found = settingValue(settings, key);
    if (!found) return std::nullopt;
    const std::string value = trim(*found);
    int number = 0;
    const char* end = value.data() + value.size();
    const auto result = std::from_chars(value.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

void setSetting(SettingsText& settings, const std::string& key, const std::string& value) {
    const std::string line = key + "=" + value;
    for (std::string& old : settings.lines)
        if (const auto pair = splitLine(old); pair && pair->key == key) {
            // A CRLF file keeps its line ends.
            old = line + (!old.empty() && old.back() == '\r' ? "\r" : "");
            return;
        }
    const bool crlf = !settings.lines.empty() && !settings.lines.back().empty() && settings.lines.back().back() == '\r';
    settings.lines.push_back(line + (crlf ? "\r" : ""));
}

}  // namespace vaskelith
