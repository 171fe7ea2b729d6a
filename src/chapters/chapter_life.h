#pragma once

#include "world/texts.h"

namespace vaskelith {
struct Game;
struct GameState;

void startChapter(Game& g);
void scaleEnemies(GameState& s);
void enterChapter(Game& g);
void endChapter(Game& g);
// The ending of a completed game: its text in the info window, the keys off.
void showGameEnding(Game& g);
void showChapterInfo(Game& g);
}  // namespace vaskelith
