#pragma once
// The message line and the info window.

#include <string>

namespace vaskelith {
struct Game;

// Puts text on the message line: the action list's one, selected item.
void showMessage(Game& g, const std::string& text);
// Shows a message that reports the outcome of an action: only while the
// instant-information setting is on.
void showActionMessage(Game& g, const std::string& text);
// Shows the info window with infoTitle and infoText.
void showInfoWindow(Game& g);
}  // namespace vaskelith
