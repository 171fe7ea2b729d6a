#pragma once
// The game's own settings file, settings.ini in the player's configuration
// directory: plain key=value lines (saving/settings_file.h). It holds what
// must not be built into the program, such as the password of the saved
// games, and what the player sets for every game: the music and its
// volume, the effects volume, instant information, the hit-point reports
// and direct speech.

#include <filesystem>
#include <optional>
#include <string>

#include "world/texts.h"

namespace vaskelith {

class Platform;
struct Game;

// The password that seals saved games: "save-password" from the settings
// file, or the game's default. The game only reads it: it is the player's
// own secret, never written, shown or logged.
std::string storePassword(const Platform& platform);

// Start-up: the settings of the file become the game's. Only what differs
// from the game's own start is asked of the platform.
void loadPlayerSettings(Game& g);
// Writes every setting of the player into the settings file and keeps
// every other line. Nothing when they are saved; otherwise why not, in
// words for the player.
std::optional<std::string> savePlayerSettings(Game& g);

// The language of the system's locale: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty; one beginning with "en" is English,
// anything else (C, POSIX, none at all) Chinese.
Language localeLanguage(const char* lcAll, const char* lcMessages, const char* lang);
// The language the game starts in: "language" of the settings file in the
// directory ("zh" or "en"), or, where it names none, the system's locale.
Language startLanguage(const std::filesystem::path& configDirectory);
// The language the settings file names, if it names one.
std::optional<Language> languageSetting(const Platform& platform);
// Settings > Language: the other language from the next start on, kept in
// the settings file and told in a message.
void languageSwitch(Game& g);

// Why a settings file that exists cannot be used (unreadable, not text, an
// empty password); nothing when it is missing or fine.
std::optional<Text> settingsProblem(const Platform& platform);

// The password, and the first time in this game that the settings file
// cannot be used, a word on the message line about it.
std::string storePasswordTellingOnce(Game& g);

}  // namespace vaskelith
