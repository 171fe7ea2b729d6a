#pragma once
// What the window toolkit reports, turned into what the game's handlers
// expect: key codes and modifier states as the action list reports them,
// and file dialog filters in the toolkit's own notation.

#include <QKeyEvent>
#include <QString>
#include <optional>
#include <string>

namespace vaskelith::qt {

// The game's key code (platform.h) for a toolkit key, or nothing for a key
// the game has no code for.
std::optional<int> gameKeyCode(int qtKey);

// kNoModifier, kCtrl alone, kShift alone, kOtherModifiers for any other
// combination. The keypad
// flag is not a modifier the player holds, so keypad Enter counts as Enter.
int gameModifiers(Qt::KeyboardModifiers modifiers);

// The characters a key press types, as the game's character input expects
// them; control characters (Ctrl+letter, Escape, Backspace...) type nothing.
std::u32string typedCharacters(const QKeyEvent& event);

// "配置文件(*.scfg)|*.scfg" (pairs of description and pattern, joined by |)
// becomes "配置文件 (*.scfg)"; several pairs are joined by ";;".
QString qtFileFilter(const std::string& filter);

}  // namespace vaskelith::qt
