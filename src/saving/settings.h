#pragma once
// The game's own settings file, settings.ini in the player's configuration
// directory: plain key=value lines. It holds what must not be built into
// the program, such as the password of the saved games.

#include <string>

namespace vaskelith {

class Platform;

// The password that seals saved games: "save-password" from the settings
// file, or the game's default. Never shown or logged.
std::string storePassword(const Platform& platform);

}  // namespace vaskelith
