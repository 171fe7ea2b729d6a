#include "chapters/chapter_life.h"

#include "shell/game.h"

namespace vaskelith {

// Not built yet: these commands do nothing until their rules are written.
void fillChapterTable(GameState&) {}
void startChapter(Game&) {}
void scaleEnemies(GameState&) {}
void enterChapter(Game&) {}
void endChapter(Game&) {}
void showChapterInfo(Game&) {}

}  // namespace vaskelith
