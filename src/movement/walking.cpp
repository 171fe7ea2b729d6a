#include "movement/walking.h"

#include "shell/game.h"

namespace vaskelith {

// Not built yet: these commands do nothing until their rules are written.
void walkTo(Game&, int, int) {}
void announceCell(Game&) {}

}  // namespace vaskelith
