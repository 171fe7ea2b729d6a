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

bool withinWeaponReach(const WeaponRecord& weapon, int playerX, int playerY, const EnemyRecord& enemy) {
    const double reach = effectiveRange(weapon);
    return withinTolerance(enemy.x, playerX - reach, playerX + reach) &&
           withinTolerance(enemy.y, playerY - reach, playerY + reach);
}

bool usesAmmunition(const WeaponRecord& weapon) { return weapon.weaponClass == WeaponClass::Gun; }

bool weaponWorksOn(const WeaponRecord& weapon, const MapCell& ground) {
    return ground.environment == Environment::None || weapon.environment == ground.environment;
}

bool weaponCanHurt(const WeaponRecord& weapon, const EnemyRecord& enemy) {
    return enemy.enemyKind == EnemyKind::Ordinary || enemy.enemyKind == weapon.targetKind;
}

// Only an enemy that has noticed the player can be hit.
int attackTarget(const GameState& s, const WeaponRecord& weapon) {
    int best = 100;
    int target = 0;
    for (int i = 1; i <= kEnemySlots; ++i) {
        const EnemyRecord& e = s.currentArea.enemies[i];
        if (e.name.empty() || e.engaged != 1) continue;
        if (!withinWeaponReach(weapon, s.playerX, s.playerY, e)) continue;
        if (!weaponCanHurt(weapon, e)) continue;
        const int distance = std::max(std::abs(s.playerX - e.x), std::abs(s.playerY - e.y));
        if (distance < best) {
            best = distance;
            target = i;
        }
    }
    return target;
}

void playerAttack(Game& g) {
    GameState& s = g.s;
    if (s.playerBusy == 1) {
        busyRefusal(g);
        return;
    }
    WeaponRecord& weapon = s.currentWeapon;

    if (!weaponWorksOn(weapon, s.playerCell())) {
        playSound(g, "ban");
        showActionMessage(g, g.texts[Text::WeaponUselessHere]);
        return;
    }
    const bool gun = usesAmmunition(weapon);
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

    const int target = attackTarget(s, weapon);
    if (target == 0) {
        playSound(g, attackMissSound(weapon.attackSound));
        // Every attack with a target hits, so the miss means nothing was
        // in reach; said apart from the sound, which a miss shares.
        showActionMessage(g, g.texts[Text::NoEnemyInReach]);
        return;
    }
    // Whether the enemy is dead is left to the next enemy tick.
    EnemyRecord& enemy = s.currentArea.enemies[target];
    enemy.hitPoints = static_cast<int>(enemy.hitPoints - effectiveAttack(weapon));
    playSound(g, attackHitSound(weapon.attackSound));
}

}  // namespace vaskelith
