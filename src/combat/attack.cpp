#include "combat/attack.h"

#include <algorithm>
#include <cmath>

#include "shell/busy.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "sound/sound.h"
#include "sound/sound_names.h"
#include "types/weapon_values.h"
#include "world/real_numbers.h"

namespace vaskelith {

namespace {

constexpr const char* kGun = "枪";

bool withinReach(int own, int other, double reach) { return withinTolerance(other, own - reach, own + reach); }

// The slot of the nearest enemy the weapon can hurt, 0 for none. Only an
// enemy that has noticed the player can be hit; ties keep the lower slot.
int chooseTarget(const GameState& s, const WeaponRecord& weapon) {
    const double reach = effectiveRange(weapon);
    int best = 100;
    int target = 0;
    for (int i = 1; i <= kEnemySlots; ++i) {
        const EnemyRecord& e = s.currentArea.enemies[i];
        if (e.name.empty() || e.engaged != 1) continue;
        if (!withinReach(s.playerX, e.x, reach) || !withinReach(s.playerY, e.y, reach)) continue;
        if (!e.enemyKind.empty() && e.enemyKind != weapon.targetKind) continue;
        const int distance = std::max(std::abs(s.playerX - e.x), std::abs(s.playerY - e.y));
        if (distance < best) {
            best = distance;
            target = i;
        }
    }
    return target;
}

}  // namespace

void playerAttack(Game& g) {
    GameState& s = g.s;
    if (s.playerBusy == 1) return;
    WeaponRecord& weapon = s.currentWeapon;

    const std::string& ground = s.playerCell().environment;
    if (weapon.environment != ground && !ground.empty()) {
        playSound(g, "ban");
        showActionMessage(g, "这里不能用该武器！");
        return;
    }
    const bool gun = weapon.weaponClass == kGun;
    if (gun && weapon.ammo <= 0) {
        playSound(g, "nobullet");
        startBusy(g, 100);
        return;
    }

    // The busy time runs whether the shot then hits or misses.
    startBusy(g, static_cast<int>(effectiveBusyTime(weapon)));
    if (gun) {
        weapon.ammo -= 1;
        s.weaponSlots[s.weaponSlot].ammo = weapon.ammo;
    }

    const int target = chooseTarget(s, weapon);
    if (target == 0) {
        playSound(g, attackMissSound(weapon.attackSound));
        return;
    }
    // Whether the enemy is dead is left to the next enemy tick.
    EnemyRecord& enemy = s.currentArea.enemies[target];
    enemy.hitPoints = static_cast<int>(enemy.hitPoints - effectiveAttack(weapon));
    playSound(g, attackHitSound(weapon.attackSound));
}

}  // namespace vaskelith
