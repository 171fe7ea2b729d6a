#pragma once
// The game's own settings file, settings.ini in the player's configuration
// directory: plain key=value lines (saving/settings_file.h). It holds what
// must not be built into the program, such as the password of the saved
// games, and what the player sets for every game, such as the volumes.

#include <optional>
#include <string>

namespace vaskelith {

class Platform;
struct Game;

struct Game;

// The password that seals saved games: "save-password" from the settings
// file, or the game's default. Never shown or logged.
std::string storePassword(const Platform& platform);

// Start-up: the volumes of the settings file become the game's. Only a
// volume below full is asked of the platform, which starts at full.
void loadVolumeSettings(Game& g);
// Writes both volumes into the settings file and keeps every other line.
// Nothing when they are saved; otherwise why not, in words for the player.
std::optional<std::string> saveVolumeSettings(Game& g);

// Why a settings file that exists cannot be used (unreadable, not text, an
// empty password); nothing when it is missing or fine. The file is read
// leniently: a byte-order mark, UTF-16 with its mark, CR LF, and blanks
// around keys, "=" and values are all accepted.
std::optional<std::string> settingsProblem(const Platform& platform);

// The password, and the first time in this game that the settings file
// cannot be used, a word on the message line about it.
std::string storePasswordTellingOnce(Game& g);

}  // namespace vaskelith
