#pragma once
#include <string>

#include "world/records.h"

namespace vaskelith {
struct Game;

// Whether the hazard, while active, hurts a player wearing this armour:
// armour that matches the damage spares the player entirely.
bool hazardHurts(const TrapRecord& h, const ArmorRecord& armor);

// Hurts the player standing on active hazard slot i (1..5).
void checkHazard(Game& g, int i);
// Every death ends here: the game is reset and the loss is told.
void gameLost(Game& g, const std::string& message);
}  // namespace vaskelith
