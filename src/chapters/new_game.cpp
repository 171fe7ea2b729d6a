#include "chapters/new_game.h"

#include "shell/game.h"

namespace vaskelith {

// Not built yet: these commands do nothing until their rules are written.
void newGame(Game&) {}
int askDifficulty(Game&) { return 0; }

}  // namespace vaskelith
