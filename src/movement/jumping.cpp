#include "movement/jumping.h"

#include "shell/game.h"

namespace vaskelith {

// Not built yet: these commands do nothing until their rules are written.
void jumpCommand(Game&, int, int) {}
void jumpTo(Game&, int, int, int, int) {}

}  // namespace vaskelith
