#include "exploration/examining.h"

#include "shell/game.h"

namespace vaskelith {

// Not built yet: these commands do nothing until their rules are written.
void examineCell(Game&) {}
void takeItem(Game&, int, int, const std::string&) {}
void listArea(Game&) {}
void describeCell(Game&) {}

}  // namespace vaskelith
