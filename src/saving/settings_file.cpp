#include "saving/settings_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "platform/files.h"
#include "world/utf8.h"

namespace vaskelith {

namespace {
const char* const kBlanks = " \t\r";
const char* const kUtf8Mark = "\xEF\xBB\xBF";
// A settings file is a few lines; anything much larger is not one.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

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
    std::string text = settings.byteOrderMark ? kUtf8Mark : "";
    for (const std::string& line : settings.lines) text += line + "\n";
    return text;
}

std::optional<std::string> settingValue(const SettingsText& settings, const std::string& key) {
    for (const std::string& line : settings.lines)
        if (const auto pair = splitLine(line); pair && pair->key == key) return pair->value;
    return std::nullopt;
}

std::optional<bool> settingSwitch(const SettingsText& settings, const std::string& key) {
    const std::optional<std::string> found = settingValue(settings, key);
    if (!found) return std::nullopt;
    std::string value = trim(*found);
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* on : {"on", "yes", "true", "1"})
        if (value == on) return true;
    for (const char* off : {"off", "no", "false", "0"})
        if (value == off) return false;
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

namespace {
// UTF-16 with its mark, as UTF-8; nothing when a surrogate is out of place
// or a unit is cut in half.
std::optional<std::string> fromUtf16(const std::string& bytes, bool little) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string out;
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return little ? static_cast<std::uint32_t>(a | (b << 8)) : static_cast<std::uint32_t>((a << 8) | b);
    };
    for (std::size_t i = 2; i < bytes.size(); i += 2) {
        std::uint32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 3 >= bytes.size()) return std::nullopt;
            const std::uint32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return std::nullopt;
        }
        appendUtf8(out, static_cast<char32_t>(c));
    }
    return out;
}
}  // namespace

std::optional<SettingsText> decodeSettings(const std::string& bytes) {
    if (bytes.rfind(kUtf8Mark, 0) == 0) {
        SettingsText settings = parseSettings(bytes.substr(3));
        settings.byteOrderMark = true;
        return settings;
    }
    const bool little = bytes.rfind("\xFF\xFE", 0) == 0;
    if (little || bytes.rfind("\xFE\xFF", 0) == 0) {
        const std::optional<std::string> text = fromUtf16(bytes, little);
        if (!text) return std::nullopt;
        return parseSettings(*text);
    }
    if (bytes.find('\0') != std::string::npos) return std::nullopt;
    return parseSettings(bytes);
}

SettingsFile readSettingsFile(const std::filesystem::path& file) {
    SettingsFile read;
    FileReadError error{};
    const std::optional<std::string> bytes = readWholeFile(file, kMaxSettingsBytes, &error);
    if (!bytes) {
        if (error != FileReadError::Missing) read.problem = Text::SettingsFileUnreadable;
        return read;
    }
    if (std::optional<SettingsText> text = decodeSettings(*bytes))
        read.text = std::move(*text);
    else
        read.problem = Text::SettingsFileNotText;
    return read;
}

bool writeSettingsFile(const std::filesystem::path& file, const SettingsText& settings) {
    return makeDirectories(file.parent_path()) && atomicWriteFile(file, formatSettings(settings));
}

}  // namespace vaskelith
