#include "saving/settings.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "saving/settings_file.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "sound/sound.h"
#include "sound/volume.h"
#include "world/decimal.h"

namespace vaskelith {

namespace {
const char* const kDefaultStorePassword = "tavrelimbudoxy";

const char* const kSettingsFileName = "settings.ini";
const char* const kPasswordKey = "save-password";
const char* const kMusicVolumeKey = "music-volume";
const char* const kEffectsVolumeKey = "effects-volume";

// The switches of the settings menu as the file names them, each with the
// field that keeps it (1 = off, as the game state has it) and its item.
struct Switch {
    const char* key;
    int Preferences::*off;
    MenuItem item;
};
const Switch kSwitches[] = {
    {"music", &Preferences::musicOff, MenuItem::GameMusic},
    {"instant-info", &Preferences::instantInfoOff, MenuItem::InstantInfo},
    {"hit-point-report", &Preferences::hitPointReportOff, MenuItem::HitPointReport},
    {"exits-on-entry", &Preferences::exitsOnEntryOff, MenuItem::ExitsOnEntry},
};
const char* const kSpeechKey = "speech";
const char* const kBusyTickKey = "busy-tick";
const char* const kLanguageKey = "language";

// The language as the settings file names it.
const char* languageCode(Language language) { return language == Language::English ? "en" : "zh"; }

std::optional<Language> languageNamed(const SettingsText& settings) {
    const std::optional<std::string> code = settingValue(settings, kLanguageKey);
    if (code == "en") return Language::English;
    if (code == "zh") return Language::Chinese;
    return std::nullopt;
}

// Empty when the platform gives the player no configuration directory.
std::filesystem::path settingsFile(const Platform& platform) {
    const std::filesystem::path directory = platform.userConfigDirectory();
    return directory.empty() ? directory : directory / kSettingsFileName;
}

SettingsFile readPlayerSettings(const Platform& platform) {
    const std::filesystem::path file = settingsFile(platform);
    return file.empty() ? SettingsFile{} : readSettingsFile(file);
}

const char* onOff(bool on) { return on ? "on" : "off"; }

struct Password {
    std::optional<std::string> value;
    std::optional<Text> problem;
    // The first line whose key cannot be read: it may be the password's.
    int unreadableKeyLine = 0;
};

// Blanks around the password are not part of it: an editor may have left
// them, and the player would never find them again.
Password readPassword(const Platform& platform) {
    const SettingsFile file = readPlayerSettings(platform);
    if (file.problem) return {std::nullopt, file.problem};
    const std::vector<int> unreadable = unreadableKeyLines(file.text);
    const int unreadableLine = unreadable.empty() ? 0 : unreadable.front();
    const std::optional<std::string> value = settingValue(file.text, kPasswordKey);
    if (!value) return {std::nullopt, std::nullopt, unreadableLine};
    const auto first = value->find_first_not_of(" \t");
    if (first == std::string::npos) return {std::nullopt, Text::SettingsPasswordEmpty, unreadableLine};
    return {value->substr(first, value->find_last_not_of(" \t") - first + 1), std::nullopt, unreadableLine};
}
}  // namespace

std::string storePassword(const Platform& platform) {
    return readPassword(platform).value.value_or(kDefaultStorePassword);
}

Language localeLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang})
        if (value != nullptr && *value != '\0')
            return std::string_view(value).starts_with("en") ? Language::English : Language::Chinese;
    return Language::Chinese;
}

Language startLanguage(const std::filesystem::path& configDirectory) {
    if (!configDirectory.empty())
        if (const std::optional<Language> chosen =
                languageNamed(readSettingsFile(configDirectory / kSettingsFileName).text))
            return *chosen;
    return localeLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::optional<Language> languageSetting(const Platform& platform) {
    return languageNamed(readPlayerSettings(platform).text);
}

void languageSwitch(Game& g) {
    playSound(g, "button");
    // The game is played on in its language; the choice is the next start's.
    const Language next = languageSetting(g.platform).value_or(g.s.content().language) == Language::English
                              ? Language::Chinese
                              : Language::English;
    std::optional<std::string> failure;
    const std::filesystem::path file = settingsFile(g.platform);
    if (!file.empty()) {
        SettingsFile read = readSettingsFile(file);
        if (read.problem) {
            failure = g.texts.format(Text::SettingsUnreadableFile, {{"file", file.string()}});
        } else {
            setSetting(read.text, kLanguageKey, languageCode(next));
            if (const std::optional<Text> problem = writeSettingsFile(file, read.text))
                failure = *problem == Text::SettingsUnwritableFile ? g.texts.format(*problem, {{"file", file.string()}})
                                                                   : g.texts[*problem];
        }
    }
    const std::string& name =
        g.texts[next == Language::English ? Text::LanguageNameEnglish : Text::LanguageNameChinese];
    const std::string told = g.texts.format(Text::LanguageAtNextStart, {{"language", name}});
    showMessage(g, failure ? g.texts.format(Text::SettingsNotSaved, {{"problem", *failure}}) : told);
}

std::optional<Text> settingsProblem(const Platform& platform) { return readPassword(platform).problem; }

std::string storePasswordTellingOnce(Game& g) {
    const Password password = readPassword(g.platform);
    if (password.problem && !g.settingsProblemTold) {
        g.settingsProblemTold = true;
        showMessage(g, g.texts.format(Text::SettingsUnusable, {{"problem", g.texts[*password.problem]}}));
    } else if (password.unreadableKeyLine > 0 && !g.settingsProblemTold) {
        g.settingsProblemTold = true;
        showMessage(g, g.texts.format(Text::SettingsUnreadableKey, {{"line", decimal(password.unreadableKeyLine)}}));
    }
    return password.value.value_or(kDefaultStorePassword);
}

void loadPlayerSettings(Game& g) {
    const SettingsText settings = readPlayerSettings(g.platform).text;
    const int music = nearestVolumeStep(settingNumber(settings, kMusicVolumeKey).value_or(kFullVolume));
    const int effects = nearestVolumeStep(settingNumber(settings, kEffectsVolumeKey).value_or(kFullVolume));
    if (music != kFullVolume) setMusicVolume(g, music);
    if (effects != kFullVolume) setEffectsVolume(g, effects);
    for (const Switch& s : kSwitches)
        if (settingSwitch(settings, s.key) == false) {
            g.prefs.*s.off = 1;
            g.platform.setMenuChecked(s.item, false);
        }
    // Speech connects only at its first message, so a player without the
    // service who never turns it on never waits for it.
    if (settingSwitch(settings, kSpeechKey) == true) {
        g.prefs.speechOn = true;
        g.platform.setMenuChecked(MenuItem::DirectSpeech, true);
    }
    if (settingSwitch(settings, kBusyTickKey) == true) {
        g.prefs.busyTickOn = true;
        g.platform.setMenuChecked(MenuItem::BusyTick, true);
    }
}

std::optional<std::string> savePlayerSettings(Game& g) {
    const std::filesystem::path file = settingsFile(g.platform);
    if (file.empty()) return std::nullopt;  // nowhere to keep them, nothing lost
    // A file that is there but cannot be read would be replaced by the
    // settings alone, and the password of the saved games would be lost.
    SettingsFile read = readSettingsFile(file);
    if (read.problem) return g.texts.format(Text::SettingsUnreadableFile, {{"file", file.string()}});
    SettingsText& settings = read.text;
    setSetting(settings, kMusicVolumeKey, decimal(g.prefs.musicVolume));
    setSetting(settings, kEffectsVolumeKey, decimal(g.prefs.effectsVolume));
    for (const Switch& s : kSwitches) setSetting(settings, s.key, onOff(g.prefs.*s.off != 1));
    setSetting(settings, kSpeechKey, onOff(g.prefs.speechOn));
    setSetting(settings, kBusyTickKey, onOff(g.prefs.busyTickOn));
    const std::optional<Text> problem = writeSettingsFile(file, settings);
    if (!problem) return std::nullopt;
    if (*problem == Text::SettingsUnwritableFile) return g.texts.format(*problem, {{"file", file.string()}});
    return g.texts[*problem];
}

}  // namespace vaskelith
