#include "combat/enemy_report.h"

#include <algorithm>
#include <vector>

#include "combat/attack.h"
#include "combat/enemy_clock.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "shell/places.h"
#include "shell/player_memory.h"
#include "world/decimal.h"

namespace vaskelith {

namespace {
struct Known {
    int slot;
    bool seesPlayer;
    int steps;
};

Text weaponWord(const GameState& s, const EnemyRecord& e) {
    const WeaponRecord& weapon = s.currentWeapon;
    if (weapon.name.empty()) return Text::EnemyReportNoWeapon;
    if (!weaponCanHurt(weapon, e)) return Text::EnemyReportWeaponHarmless;
    if (!withinWeaponReach(weapon, s.playerX, s.playerY, e)) return Text::EnemyReportWeaponShort;
    // An attack hits only an enemy that has found the player (the enemy's
    // next tick after it sees the player): "reaches" would promise a hit
    // that the attack then refuses.
    return e.engaged == 1 ? Text::EnemyReportWeaponReaches : Text::EnemyReportNotFoundYet;
}
}  // namespace

Text healthWord(const EnemyRecord& e) {
    if (e.hitPoints >= e.maxHitPoints) return Text::EnemyHealthUnhurt;
    // In fifths of the whole: above a half is light, above a fifth is bad.
    if (e.hitPoints * 2 > e.maxHitPoints) return Text::EnemyHealthLight;
    if (e.hitPoints * 5 > e.maxHitPoints) return Text::EnemyHealthHeavy;
    return Text::EnemyHealthDying;
}

std::string enemyReport(const Game& g) {
    const GameState& s = g.s;
    std::vector<Known> known;
    for (int slot = 1; slot <= kEnemySlots; ++slot) {
        const EnemyRecord& e = s.currentArea.enemies[slot];
        if (e.name.empty()) continue;
        const bool sees = seesCell(e, s.playerX, s.playerY);
        if (!sees && !enemyMet(g, slot)) continue;
        known.push_back({slot, sees, stepsTo(e.x - s.playerX, e.y - s.playerY)});
    }
    if (known.empty()) return g.texts[Text::EnemyReportNone];
    std::stable_sort(known.begin(), known.end(), [](const Known& a, const Known& b) {
        if (a.seesPlayer != b.seesPlayer) return a.seesPlayer;
        return a.steps < b.steps;
    });
    std::string text;
    for (const Known& k : known) {
        const EnemyRecord& e = s.currentArea.enemies[k.slot];
        // "Sees you" once it has found the player, as the attack counts it;
        // an enemy that has just come to see the player is listed first
        // already and finds the player at its next tick.
        const std::string threat = e.engaged == 1
                                       ? g.texts[Text::EnemyReportSeesYou]
                                       : g.texts.format(Text::EnemyReportReachesWithin, {{"n", decimal(e.sightRange)}});
        text += g.texts.format(Text::EnemyReportEntry, {{"name", e.name},
                                                        {"place", placeText(g.texts, e.x - s.playerX, e.y - s.playerY)},
                                                        {"weapon", g.texts[weaponWord(s, e)]},
                                                        {"threat", threat},
                                                        {"health", g.texts[healthWord(e)]}});
    }
    // Each entry ends in its separator; the last one's blank (English
    // "; ") would end the line.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void reportEnemies(Game& g) {
    // An enemy named because it sees the player is met from now on.
    for (int slot = 1; slot <= kEnemySlots; ++slot) {
        const EnemyRecord& e = g.s.currentArea.enemies[slot];
        if (!e.name.empty() && seesCell(e, g.s.playerX, g.s.playerY)) rememberEnemy(g, slot);
    }
    showMessage(g, enemyReport(g));
}

}  // namespace vaskelith
