#pragma once
// Options for developers and the screen-reader check: a way into a
// small built-in area, and keys that send a given text down the game's own
// message line and info window, before any chapter can do so.

#include <optional>
#include <string>

class QWidget;

namespace vaskelith {

struct Game;
class Dispatcher;

struct DeveloperOptions {
    bool testArea = false;
    std::optional<std::string> testMessage;    // F12 shows it on the message line
    std::optional<std::string> testInfoTitle;  // F11 opens the info window
    std::string testInfoText;
};

// Starts the test area and binds F11 and F12 on the main window as asked.
void applyDeveloperOptions(const DeveloperOptions& options, Game& game, Dispatcher& dispatcher, QWidget* mainWindow);

}  // namespace vaskelith
