#include "exploration/looking.h"

#include "shell/game.h"

namespace vaskelith {

// Not built yet: these commands do nothing until their rules are written.
void lookAlong(Game&, Direction) {}

}  // namespace vaskelith
