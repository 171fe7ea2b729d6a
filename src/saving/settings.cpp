#include "saving/settings.h"

#include <filesystem>

#include "platform/files.h"
#include "platform/platform.h"
#include "saving/settings_file.h"
#include "shell/game.h"
#include "sound/volume.h"
#include "world/decimal.h"

namespace vaskelith {

namespace {
const char* const kDefaultStorePassword = "tavrelimbudoxy";

const char* const kSettingsFileName = "settings.ini";
const char* const kSavePasswordKey = "save-password";
const char* const kMusicVolumeKey = "music-volume";
const char* const kEffectsVolumeKey = "effects-volume";

std::filesystem::path settingsFile(const Platform& platform) {
    return platform.userConfigDirectory() / kSettingsFileName;
}

SettingsText readSettings(const Platform& platform) {
    return parseSettings(readWholeFile(settingsFile(platform)).value_or(""));
}

int volumeSetting(const SettingsText& settings, const std::string& key) {
    return nearestVolumeStep(settingNumber(settings, key).value_or(kFullVolume));
}
}  // namespace

std::string storePassword(const Platform& platform) {
    const std::optional<std::string> password = settingValue(readSettings(platform), kSavePasswordKey);
    return password && !password->empty() ? *password : kDefaultStorePassword;
}

void loadVolumeSettings(Game& g) {
    const SettingsText settings = readSettings(g.platform);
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
