#pragma once
#include "platform/platform.h"

namespace vaskelith {
struct Game;

// Runs the command of a menu item.
void menuCommand(Game& g, MenuItem item);
}  // namespace vaskelith
