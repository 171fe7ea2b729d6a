#pragma once
// Looking ahead in a fight, with the rules the enemy clock itself runs:
// where the enemies of the current area will be, what the next ticks will
// cost the player, and which carried weapon ends a fight soonest.

#include <vector>

#include "world/game_state.h"

namespace vaskelith {

// Hit points the player standing on (x, y) loses over the next `ticks`
// enemy ticks: strikes, hazards and poison, as the rules would deal them if
// nobody is killed meanwhile.
int damageAhead(const GameState& s, int x, int y, int ticks);

// Where enemy slot `slot` of the current area stands after each of the next
// `ticks` ticks (element 0 is where it stands now).
std::vector<std::pair<int, int>> positionsAhead(const GameState& s, int slot, int ticks);

// Strikes the enemy lands on a player who stays in its sight for ms.
int strikesWithin(const EnemyRecord& enemy, long long ms);

struct WeaponChoice {
    int slot = 0;            // weapon slot, 0 when the weapon cannot hurt the enemy here
    int shots = 0;           // attacks it takes
    long long time = 0;      // milliseconds of fighting, with the steps closer and the reloads
    int strikes = 0;         // the enemy's strikes meanwhile
    int thrift = 0;          // what its rounds are worth: 0 for a blade
    bool enoughAmmo = true;  // loaded and carried rounds cover the shots
};

// Weapon slot `slot` used against the enemy on this ground.
WeaponChoice weaponAgainst(const GameState& s, int slot, const EnemyRecord& enemy, const MapCell& ground);
// A gun whose rounds never come back is kept for the enemies only it can
// hurt and for the chapter's final enemy, unless no other weapon carried
// can finish the fight. Then fewer strikes taken; then the rounds least
// worth keeping (a blade spends none); then the shorter fight.
bool betterWeapon(const WeaponChoice& a, const WeaponChoice& b);
WeaponChoice bestWeaponAgainst(const GameState& s, const EnemyRecord& enemy, const MapCell& ground);

// Rounds of this ammunition type the carried clips hold, and the number of
// clips.
int carriedRounds(const GameState& s, const std::string& ammoType, int* clips = nullptr);

}  // namespace vaskelith
