#pragma once
// The message line and the info window.

#include <cstddef>
#include <string>

namespace vaskelith {
struct Game;

// How many of the latest messages the player can read again.
inline constexpr std::size_t kMessageHistoryLength = 100;

// Puts text on the message line: the action list's one, selected item. It
// is kept in the message history and, with direct speech on, also spoken.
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

// The message history, read again on the message line. A message read
// again is not kept a second time. The newest and the oldest are said as
// such when stepped to.
void repeatLastMessage(Game& g);
void previousMessage(Game& g);
void nextMessage(Game& g);
void firstMessage(Game& g);
}  // namespace vaskelith
