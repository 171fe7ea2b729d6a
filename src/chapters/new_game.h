#pragma once

#include <optional>

namespace vaskelith {
struct Game;

void newGame(Game& g);
// Asks until 1, 2 or 3 is typed and returns it; nothing when the player
// cancels the box. The running game keeps its difficulty until the new one
// starts.
std::optional<int> askDifficulty(Game& g);
}  // namespace vaskelith
