#pragma once

namespace vaskelith {
struct Game;
struct GameState;
struct MapCell;
struct MoveOutcome;

// One step attempt to a cell next to the player.
void walkTo(Game& g, int targetX, int targetY);
// Plays what tells a refused move (the wall, the obstacle, the ban) and
// says whether it was refused.
bool moveRefused(Game& g, const MoveOutcome& move);
// The passage cue for the player's cell, if it holds something.
void announceCell(Game& g);
// The cell the player stands on. Before the first game has placed the
// player (at 0, 0) a cancelled save already lets keys through; the player
// then stands on an empty cell, as on the empty area a lost game leaves.
const MapCell& cellUnderPlayer(const GameState& s);
bool standsOnMap(const GameState& s);
}  // namespace vaskelith
