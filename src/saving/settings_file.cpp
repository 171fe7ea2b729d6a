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
    // A UTF-16 file may begin with a second mark, which is then part of the
    // first line; written without a mark of its own, the next read would
    // take that character for the mark and drop it.
    const bool firstLineLooksMarked = !settings.lines.empty() && settings.lines.front().rfind(kUtf8Mark, 0) == 0;
    std::string text = settings.byteOrderMark || firstLineLooksMarked ? kUtf8Mark : "";
    for (const std::string& line : settings.lines) text += line + "\n";
    return text;
}

std::optional<std::string> settingsBytes(const SettingsText& settings, Text* why) {
    auto refuse = [&](Text reason) -> std::optional<std::string> {
        if (why != nullptr) *why = reason;
        return std::nullopt;
    };
    std::string bytes = formatSettings(settings);
    if (bytes.size() > kMaxSettingsBytes) return refuse(Text::SettingsTooLarge);
    const std::optional<SettingsText> back = decodeSettings(bytes);
    if (!back || back->lines != settings.lines) return refuse(Text::SettingsNotReadBack);
    return bytes;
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

// The next character of UTF-8 text at `at`, moving past it; nothing when
// the bytes there are not UTF-8.
std::optional<char32_t> nextUtf8(const std::string& text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        c = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (at + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(at + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (c < least[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    at += static_cast<std::size_t>(extra) + 1;
    return c;
}

// A character that no key of the game holds and that a player cannot see:
// controls, the byte-order mark and zero-width marks, and the blanks that
// look like a space but are not one (no-break, ideographic).
bool hiddenInKey(char32_t c) {
    return c < 0x20 || c == 0x7F || c == 0xA0 || (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0x3000 ||
           c == 0xFEFF;
}
}  // namespace

std::vector<int> unreadableKeyLines(const SettingsText& settings) {
    std::vector<int> lines;
    for (std::size_t n = 0; n < settings.lines.size(); ++n) {
        const std::optional<KeyValue> pair = splitLine(settings.lines[n]);
        if (!pair) continue;
        const std::string& key = pair->key;
        for (std::size_t at = 0; at < key.size();) {
            const std::optional<char32_t> c = nextUtf8(key, at);
            if (!c || (hiddenInKey(*c) && *c != '\t')) {
                lines.push_back(static_cast<int>(n) + 1);
                break;
            }
        }
    }
    return lines;
}

std::optional<SettingsText> decodeSettings(const std::string& bytes) {
    std::string text;
    bool mark = false;
    const bool little = bytes.rfind("\xFF\xFE", 0) == 0;
    if (bytes.rfind(kUtf8Mark, 0) == 0) {
        text = bytes.substr(3);
        mark = true;
    } else if (little || bytes.rfind("\xFE\xFF", 0) == 0) {
        std::optional<std::string> decoded = fromUtf16(bytes, little);
        if (!decoded) return std::nullopt;
        text = std::move(*decoded);
    } else {
        text = bytes;
    }
    // A NUL, raw or encoded, is no text; it would also come out raw in the
    // UTF-8 that the file is written back in.
    if (text.find('\0') != std::string::npos) return std::nullopt;
    SettingsText settings = parseSettings(text);
    settings.byteOrderMark = mark;
    return settings;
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

std::optional<Text> writeSettingsFile(const std::filesystem::path& file, const SettingsText& settings) {
    Text why = Text::SettingsUnwritableFile;
    const std::optional<std::string> bytes = settingsBytes(settings, &why);
    if (!bytes) return why;
    if (!makeDirectories(file.parent_path()) || !atomicWriteFile(file, *bytes)) return Text::SettingsUnwritableFile;
    return std::nullopt;
}

}  // namespace vaskelith
