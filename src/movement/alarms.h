#pragma once

namespace vaskelith {
struct Game;

// After a move: one alarm per enemy that sees the player.
void soundAlarms(Game& g);
}  // namespace vaskelith
