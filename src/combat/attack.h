#pragma once

#include "world/records.h"

namespace vaskelith {
struct Game;
struct GameState;

void playerAttack(Game& g);  // Space

// A gun spends a round on every attack; a blade needs none.
bool usesAmmunition(const WeaponRecord& weapon);
// The weapon works on this ground: special ground (water) allows only the
// weapons made for it.
bool weaponWorksOn(const WeaponRecord& weapon, const MapCell& ground);
// The weapon can hurt this kind of enemy (insects and vehicles need theirs).
bool weaponCanHurt(const WeaponRecord& weapon, const EnemyRecord& enemy);
// The enemy stands within the weapon's range of the player on both axes.
bool withinWeaponReach(const WeaponRecord& weapon, int playerX, int playerY, const EnemyRecord& enemy);
// The slot of the enemy an attack with this weapon would hit now, 0 for
// none: the nearest engaged one in reach that it can hurt, ties to the
// lower slot.
int attackTarget(const GameState& s, const WeaponRecord& weapon);
}  // namespace vaskelith
