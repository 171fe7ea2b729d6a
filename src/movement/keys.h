#pragma once
// The key map of the action list: which key runs which command.

namespace vaskelith {
struct Game;

void keyDown(Game& g, int keyCode, int modifiers);
void characterInput(Game& g, char32_t character);
}  // namespace vaskelith
