#pragma once

namespace vaskelith {
struct Game;

// One step attempt to a cell next to the player.
void walkTo(Game& g, int targetX, int targetY);
// The passage cue for the player's cell, if it holds something.
void announceCell(Game& g);
}  // namespace vaskelith
