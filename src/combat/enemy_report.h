#pragma once
// The enemies the player knows of in this area, in words: those that see
// the player first, then the others met here, nearest first.

#include <string>

#include "world/records.h"
#include "world/texts.h"

namespace vaskelith {
struct Game;

// The enemy's health as a word: unhurt, lightly or badly hurt, dying.
Text healthWord(const EnemyRecord& e);
std::string enemyReport(const Game& g);
void reportEnemies(Game& g);  // its key

}  // namespace vaskelith
