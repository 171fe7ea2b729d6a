#pragma once
// The message line and the info window.

#include <string>

namespace vaskelith {
struct Game;

// Puts text on the message line: the action list's one, selected item.
void showMessage(Game& g, const std::string& text);
// Makes text what the message line says when the player next comes back to
// the main window, without showing it now (another window is about to take
// the keyboard).
void setMessageOnReturn(Game& g, const std::string& text);
// The main window has the keyboard again: an emptied message line says its
// message again, so that the screen reader has something to speak.
void restoreMessageLine(Game& g);
// Tells that the player cancelled what they had chosen and nothing changed.
void tellCancelled(Game& g);
// Shows a message that reports the outcome of an action: only while the
// instant-information setting is on.
void showActionMessage(Game& g, const std::string& text);
// Shows the info window with infoTitle and infoText.
void showInfoWindow(Game& g);
}  // namespace vaskelith
