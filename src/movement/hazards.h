#pragma once
#include <string>

namespace vaskelith {
struct Game;

// Hurts the player standing on active hazard slot i (1..5).
void checkHazard(Game& g, int i);
// Every death ends here: the game is reset and the loss is told.
void gameLost(Game& g, const std::string& message);
}  // namespace vaskelith
