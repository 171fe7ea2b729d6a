#pragma once

namespace vaskelith {
struct Game;
struct MoveOutcome;

// Shift+arrow: a jump of two cells in direction (dx, dy).
void jumpCommand(Game& g, int dx, int dy);
// One jump attempt, as the move query judged it.
void jumpTo(Game& g, const MoveOutcome& jump);
}  // namespace vaskelith
