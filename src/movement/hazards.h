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
// A strike or a hazard has taken hit points and left the player alive: a
// heartbeat warns under a third of the maximum, and the hit points left are
// told while the 体力播报 setting is on. Standing still in a fight is silent
// otherwise.
void playerHurt(Game& g);
// Every death ends here: the game is reset and the loss is told.
void gameLost(Game& g, const std::string& message);
}  // namespace vaskelith
