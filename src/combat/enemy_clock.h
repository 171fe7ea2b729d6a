#pragma once

namespace vaskelith {
struct Game;

// Handler of the enemy clock, every 500 ms once a chapter runs.
void enemyTick(Game& g);
void switchTimers(Game& g);
void hazardCycle(Game& g);
void updateEnemies(Game& g);
void patrolStep(Game& g, int slot);
void engagePlayer(Game& g, int slot);
void enemyStrike(Game& g, int slot);
void enemyDeath(Game& g, int slot);
}  // namespace vaskelith
