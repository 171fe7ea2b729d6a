#include "exploration/exits.h"

#include "shell/game.h"

namespace vaskelith {

// Not built yet: these commands do nothing until their rules are written.
void useCell(Game&) {}
void useTool(Game&) {}
void enterArea(Game&, int, int, int) {}
void rebuildCurrentArea(Game&) {}
void replayChange(Game&, int) {}

}  // namespace vaskelith
