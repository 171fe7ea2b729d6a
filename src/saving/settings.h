#pragma once
// The game's own settings file, settings.ini in the player's configuration
// directory: plain key=value lines (saving/settings_file.h). It holds what
// must not be built into the program, such as the password of the saved
// games, and what the player sets for every game: the music and its
// volume, the effects volume, instant information, the hit-point reports
// and direct speech.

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

// Why a settings file that exists cannot be used (unreadable, not text, an
// empty password); nothing when it is missing or fine.
std::optional<Text> settingsProblem(const Platform& platform);

// The password, and the first time in this game that the settings file
// cannot be used, a word on the message line about it.
std::string storePasswordTellingOnce(Game& g);

}  // namespace vaskelith
