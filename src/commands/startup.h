#pragma once

namespace vaskelith {
struct Game;

// The main window's created event.
void mainWindowSetUp(Game& g);
// Asks "确定要退出游戏？"; true when the player confirmed.
bool closeQuery(Game& g);
// Menu 退出游戏(&X).
void exitGame(Game& g);
// The main window stopped being the active window.
void clearActionList(Game& g);
}  // namespace vaskelith
