#pragma once

namespace vaskelith {
struct Game;

void gainExperience(Game& g, int amount);
void poisonTick(Game& g);
// Poison takes its toll on every fifth tick of the enemy clock.
bool poisonBitesOnTick(int tick);
}  // namespace vaskelith
