#pragma once

namespace vaskelith {
struct Game;
struct EnemyRecord;

// The enemy clock's period: switches, hazards, patrols and poison count in it.
inline constexpr int kEnemyTickMs = 500;

// Handler of the enemy clock, every kEnemyTickMs once a chapter runs.
void enemyTick(Game& g);
void switchTimers(Game& g);
void hazardCycle(Game& g);
void updateEnemies(Game& g);
void patrolStep(Game& g, int slot);
// One step along the patrol, on the record alone: tools that follow an
// enemy's way without a running game use it too.
void patrolMove(EnemyRecord& e);
void engagePlayer(Game& g, int slot);
void enemyStrike(Game& g, int slot);
void enemyDeath(Game& g, int slot);
}  // namespace vaskelith
