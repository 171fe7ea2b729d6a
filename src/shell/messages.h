#pragma once
// The message line, the info window and the help texts.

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
void instantInfoSwitch(Game& g);
void openInstructions(Game& g);
void openGuide(Game& g);
void showAbout(Game& g);

extern const char* const kAboutText;
}  // namespace vaskelith
