#pragma once

namespace vaskelith {
struct Game;

// Shift+arrow: a jump of two cells in direction (dx, dy).
void jumpCommand(Game& g, int dx, int dy);
void jumpTo(Game& g, int overX, int overY, int landX, int landY);
}  // namespace vaskelith
