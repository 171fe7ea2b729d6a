#include "saving/settings.h"

#include <cstdint>
#include <filesystem>
#include <sstream>

#include "platform/files.h"
#include "platform/platform.h"
#include "saving/settings_file.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "sound/volume.h"
#include "world/decimal.h"
#include "world/utf8.h"

namespace vaskelith {

namespace {
const char* const kDefaultStorePassword = "tavrelimbudoxy";

const char* const kSettingsFileName = "settings.ini";
const char* const kMusicVolumeKey = "music-volume";
const char* const kEffectsVolumeKey = "effects-volume";

std::filesystem::path settingsFile(const Platform& platform) {
    return platform.userConfigDirectory() / kSettingsFileName;
}

SettingsText readSettingsText(const Platform& platform) {
    return parseSettings(readWholeFile(settingsFile(platform)).value_or(""));
}

int volumeSetting(const SettingsText& settings, const std::string& key) {
    return nearestVolumeStep(settingNumber(settings, key).value_or(kFullVolume));
}

const char* const kPasswordKey = "save-password";
// A settings file is a few lines; anything much larger is not one.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

// Editors on other systems save with a mark, or in UTF-16: all of it comes
// out as UTF-8 without a mark. Nothing when the bytes are not text.
std::optional<std::string> asUtf8(const std::string& bytes) {
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) return bytes.substr(3);
    const bool little = bytes.rfind("\xFF\xFE", 0) == 0;
    const bool big = bytes.rfind("\xFE\xFF", 0) == 0;
    if (!little && !big) {
        if (bytes.find('\0') != std::string::npos) return std::nullopt;
        return bytes;
    }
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

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct Settings {
    std::optional<std::string> password;
    std::optional<std::string> problem;
};

Settings readSettings(const Platform& platform) {
    Settings settings;
    FileReadError error{};
    const std::optional<std::string> bytes = readWholeFile(settingsFile(platform), kMaxSettingsBytes, &error);
    if (!bytes) {
        if (error != FileReadError::Missing) settings.problem = "无法读取这个文件";
        return settings;
    }
    const std::optional<std::string> text = asUtf8(*bytes);
    if (!text) {
        settings.problem = "文件不是文本";
        return settings;
    }
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || trimmed(line.substr(0, equals)) != kPasswordKey) continue;
        const std::string value = trimmed(line.substr(equals + 1));
        if (value.empty()) {
            settings.problem = "存档密码是空的";
            continue;
        }
        // The first password given counts.
        settings.password = value;
        settings.problem.reset();
        return settings;
    }
    return settings;
}
}  // namespace

std::string storePassword(const Platform& platform) {
    return readSettings(platform).password.value_or(kDefaultStorePassword);
}

std::optional<std::string> settingsProblem(const Platform& platform) { return readSettings(platform).problem; }

std::string storePasswordTellingOnce(Game& g) {
    const Settings settings = readSettings(g.platform);
    if (settings.problem && !g.settingsProblemTold) {
        g.settingsProblemTold = true;
        showMessage(g, "设置文件settings.ini无法使用（" + *settings.problem + "），存档使用游戏自带的密码。");
    }
    return settings.password.value_or(kDefaultStorePassword);
}

void loadVolumeSettings(Game& g) {
    const SettingsText settings = readSettingsText(g.platform);
    const int music = volumeSetting(settings, kMusicVolumeKey);
    const int effects = volumeSetting(settings, kEffectsVolumeKey);
    if (music != kFullVolume) setMusicVolume(g, music);
    if (effects != kFullVolume) setEffectsVolume(g, effects);
}

std::optional<std::string> saveVolumeSettings(Game& g) {
    const std::filesystem::path file = settingsFile(g.platform);
    // A file that is there but cannot be read would be replaced by the
    // volumes alone, and the password of the saved games would be lost.
    std::optional<std::string> text = readWholeFile(file);
    if (!text && fileExists(file)) return "无法读取设置文件 " + file.string();
    SettingsText settings = parseSettings(text.value_or(""));
    setSetting(settings, kMusicVolumeKey, decimal(g.s.musicVolume));
    setSetting(settings, kEffectsVolumeKey, decimal(g.s.effectsVolume));
    if (!makeDirectories(file.parent_path()) || !atomicWriteFile(file, formatSettings(settings)))
        return "无法写入设置文件 " + file.string();
    return std::nullopt;
}

}  // namespace vaskelith
