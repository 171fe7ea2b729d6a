#pragma once

namespace vaskelith {
struct Game;
struct GameState;

void fillChapterTable(GameState& s);
void startChapter(Game& g);
void scaleEnemies(GameState& s);
void enterChapter(Game& g);
void endChapter(Game& g);
void showChapterInfo(Game& g);
}  // namespace vaskelith
