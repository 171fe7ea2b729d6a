#pragma once

namespace vaskelith {
struct Game;

// The experience that completes a level, and the hit points a level allows.
int experienceToNextFor(int level);
int maxHitPointsFor(int level);
inline constexpr int kHighestLevel = 99;

void gainExperience(Game& g, int amount);
void poisonTick(Game& g);
// Poison takes its toll on every fifth tick of the enemy clock.
bool poisonBitesOnTick(int tick);
}  // namespace vaskelith
