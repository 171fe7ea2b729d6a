#pragma once
// What the player has learnt of the chapter by playing it: the enemies met
// in each area (seen by them or seen with a look), the exits passed and
// where they led, the hazards met. Reports name these once they are out of
// sight. It is the player's memory, not the world's: never saved, and
// forgotten when a chapter starts.

#include <array>
#include <bitset>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "world/game_state.h"

namespace vaskelith {
struct Game;

// A cell of an area of the current chapter.
using AreaCell = std::tuple<int, int, int>;  // area, x, y

// A thing of the area the survey names: where it lies and what it is, as
// said when the survey was taken.
struct Landmark {
    int x = 0;
    int y = 0;
    std::string what;
    std::string more;  // said after the place: where an exit leads
};

struct PlayerMemory {
    int chapter = 0;
    std::array<std::bitset<kEnemySlots + 1>, kAreaCount + 1> enemiesMet{};
    std::map<AreaCell, int> exitsPassed;  // the exit's cell, the area it led to
    std::set<AreaCell> hazardsMet;
    // Locks the player has met (tried, or seen locked in a survey) and not
    // opened yet: the lock's number and what it shuts, as then named.
    std::map<AreaCell, std::pair<int, std::string>> locksMet;
    // The last survey: its area, its entries nearest first, the one the
    // player stepped to (-1: none yet).
    int surveyArea = 0;
    std::vector<Landmark> survey;
    int surveyAt = -1;
    // Where the player wants to go, and what lies there; area 0: no target.
    int targetArea = 0;
    Landmark target;
};

// The enemy in this slot of the current area has been met.
void rememberEnemy(Game& g, int slot);
bool enemyMet(const Game& g, int slot);
// The exit on (x, y) of the current area led into this area.
void rememberExit(Game& g, int x, int y, int toArea);
// The area the exit on (x, y) of the current area led to; 0 if not passed.
int exitLeadsTo(const Game& g, int x, int y);
void rememberHazard(Game& g, int x, int y);
bool hazardMet(const Game& g, int x, int y);
// The lock `lock` on (x, y) of the current area, shutting `what`, has been
// met; a lock of number 0 is none.
void rememberLock(Game& g, int x, int y, int lock, const std::string& what);
void forgetLock(Game& g, int x, int y);
// The locks met that a key of this number opens, in the order of their cells.
std::vector<std::pair<AreaCell, std::string>> locksMetFor(const Game& g, int key);
void forgetPlayerMemory(Game& g);

}  // namespace vaskelith
