#pragma once

namespace vaskelith {
struct GameState;

// Appends a change for the player's cell to the lowest free record; returns
// its number, or 0 when all records are in use (the change is then lost).
int appendChange(GameState& s, int changeKind);
}  // namespace vaskelith
