#pragma once

#include "world/records.h"

namespace vaskelith {
struct Game;

// What an enemy and a hazard do on a tick, on the records alone: the tick
// runs them, and a player who plans ahead can predict with the same rules.
bool patrolsOnTick(const EnemyRecord& e, int tick);
// One patrol step along the heading, turning at the bound it reaches.
void stepAlongPatrol(EnemyRecord& e);
// The player on (x, y) stands inside the enemy's sight square.
bool seesCell(const EnemyRecord& e, int x, int y);
// Hit points one strike takes from a player wearing this armour.
int strikeDamage(const EnemyRecord& e, const ArmorRecord& armor);
bool hazardActiveOnTick(const TrapRecord& h, int tick);

// The enemy clock's interval: everything in the world that acts on its own
// acts once per tick.
inline constexpr int kEnemyTickMs = 500;

// Handler of the enemy clock, every tick once a chapter runs.
void enemyTick(Game& g);
void switchTimers(Game& g);
void hazardCycle(Game& g);
void updateEnemies(Game& g);
void patrolStep(Game& g, int slot);
void engagePlayer(Game& g, int slot);
void enemyStrike(Game& g, int slot);
void enemyDeath(Game& g, int slot);
}  // namespace vaskelith
