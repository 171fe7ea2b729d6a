#include "chapters/level_data.h"

#include "shell/game.h"

namespace vaskelith {

// Not built yet: these commands do nothing until their rules are written.
void fillChapterAreas(GameState&, int) {}

}  // namespace vaskelith
