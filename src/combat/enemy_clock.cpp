#include "combat/enemy_clock.h"

#include "shell/game.h"

namespace vaskelith {

// Not built yet: these commands do nothing until their rules are written.
void enemyTick(Game&) {}
void switchTimers(Game&) {}
void hazardCycle(Game&) {}
void updateEnemies(Game&) {}
void patrolStep(Game&, int) {}
void engagePlayer(Game&, int) {}
void enemyStrike(Game&, int) {}
void enemyDeath(Game&, int) {}

}  // namespace vaskelith
