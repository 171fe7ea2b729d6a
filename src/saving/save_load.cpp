#include "saving/save_load.h"

#include "shell/game.h"

namespace vaskelith {

// Not built yet: these commands do nothing until their rules are written.
void saveGame(Game&) {}
void saveGameAs(Game&) {}
void loadGame(Game&) {}
void packSaveLines(Game&) {}
void unpackSaveLines(Game&) {}

}  // namespace vaskelith
