#pragma once

#include "world/records.h"

namespace vaskelith {
struct Game;

// The enemy clock's period: switches, hazards, patrols and poison count in it.
inline constexpr int kEnemyTickMs = 500;

// Handler of the enemy clock, every kEnemyTickMs once a chapter runs.
void enemyTick(Game& g);
void switchTimers(Game& g);
void hazardCycle(Game& g);
void updateEnemies(Game& g);
void patrolStep(Game& g, int slot);
void engagePlayer(Game& g, int slot);
void enemyStrike(Game& g, int slot);
void enemyDeath(Game& g, int slot);

// What an enemy and a hazard do on a tick, on the records alone: the tick
// runs them, and tools that follow an enemy's way or foresee a fight without
// a running game use the same rules.
bool patrolsOnTick(const EnemyRecord& e, int tick);
// One step along the patrol, turning at the bound it reaches.
void patrolMove(EnemyRecord& e);
// The player on (x, y) stands inside the enemy's sight square.
bool seesCell(const EnemyRecord& e, int x, int y);
// Hit points one strike takes from a player wearing this armour.
int strikeDamage(const EnemyRecord& e, const ArmorRecord& armor);
bool hazardActiveOnTick(const TrapRecord& h, int tick);
}  // namespace vaskelith
