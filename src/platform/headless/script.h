#pragma once
// The simulator's script language: one input event per line.
//
//   key NAME        Up Down Left Right Space Enter Delete, optionally after
//                   Ctrl+ or Shift+ (Ctrl+Shift+ and Alt+ reach the game as
//                   an unmatched modifier state)
//   char c          one character
//   menu CAPTION    a menu item as the menu shows it: menu 新游戏(&N)
//   answer VALUE    queues the answer for the next dialog: ok, cancel, a
//                   typed text, or file PATH
//   wait MS         advances the virtual clock
//   close           the main window's close box
//   close info      closes the info window
//   close soundtest closes the sound test window
//   # ...           a comment

#include <istream>
#include <optional>
#include <string>

namespace vaskelith {

class HeadlessPlatform;

struct ScriptError {
    int line = 0;
    std::string message;
};

// Runs one line; returns an error text when the line is not understood.
std::optional<std::string> runScriptLine(HeadlessPlatform& platform, const std::string& line);
// Runs every line; stops at the first line that is not understood.
std::optional<ScriptError> runScript(HeadlessPlatform& platform, std::istream& script);

}  // namespace vaskelith
