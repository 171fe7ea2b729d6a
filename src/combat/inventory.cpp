#include "combat/inventory.h"

#include "shell/game.h"

namespace vaskelith {

// Not built yet: these commands do nothing until their rules are written.
void showStatus(Game&) {}
void nextCategory(Game&) {}
void previousCategory(Game&) {}
void nextItem(Game&) {}
void previousItem(Game&) {}
void describeItem(Game&) {}

}  // namespace vaskelith
