#include "autoplay/foresight.h"

#include <cmath>

#include "combat/attack.h"
#include "combat/enemy_clock.h"
#include "combat/experience.h"
#include "movement/hazards.h"
#include "shell/busy.h"
#include "types/weapon_values.h"

namespace vaskelith {

namespace {
// Spent for nothing but the one enemy it is meant for: a weapon whose
// rounds no clip replaces.
constexpr int kKeepForItsOwn = 1000000;
// A fight this weapon cannot finish alone still beats no fight at all.
constexpr int kRunsDry = 1000;
// What a step and a clip cost, near enough for comparing weapons.
constexpr int kStepEstimate = 250;
constexpr int kReloadEstimate = 1000;

bool ammunitionReplaceable(const GameState& s, const std::string& ammoType) {
    for (const SupplyRecord& u : s.content().supplyTypes)
        if (u.rounds > 0 && u.ammoType == ammoType) return true;
    return false;
}
}  // namespace

int damageAhead(const GameState& s, int x, int y, int ticks) {
    std::vector<EnemyRecord> enemies;
    for (const EnemyRecord& e : s.currentArea.enemies)
        if (!e.name.empty()) enemies.push_back(e);
    int damage = 0;
    for (int t = 1; t <= ticks; ++t) {
        const int tick = s.enemyTicks + t;
        for (const TrapRecord& h : s.currentArea.traps)
            if (!h.name.empty() && h.x == x && h.y == y && hazardActiveOnTick(h, tick) &&
                hazardHurts(h, s.currentArmor))
                damage += h.damage - s.currentArmor.defence;
        for (EnemyRecord& e : enemies) {
            if (e.name.empty()) continue;
            if (e.hitPoints <= 0) {
                e.name.clear();  // it dies on this tick and strikes no more
                continue;
            }
            if (patrolsOnTick(e, tick)) patrolMove(e);
            if (seesCell(e, x, y)) {
                e.charge += 1;
                e.engaged = 1;
                if (e.charge >= e.strikeCharge) {
                    damage += strikeDamage(e, s.currentArmor);
                    e.charge -= e.strikeCost;
                }
            } else if (e.engaged == 1) {
                e.engaged = 0;
                if (e.charge >= 1) e.charge -= 1;
            }
        }
        if (s.poison >= 1 && poisonBitesOnTick(tick)) damage += s.poison;
    }
    return damage;
}

std::vector<std::pair<int, int>> positionsAhead(const GameState& s, int slot, int ticks) {
    EnemyRecord e = s.currentArea.enemies[slot];
    std::vector<std::pair<int, int>> out{{e.x, e.y}};
    for (int t = 1; t <= ticks; ++t) {
        if (patrolsOnTick(e, s.enemyTicks + t)) patrolMove(e);
        out.emplace_back(e.x, e.y);
    }
    return out;
}

int carriedRounds(const GameState& s, const std::string& ammoType, int* clips) {
    int rounds = 0;
    int count = 0;
    for (const SupplyRecord& u : s.supplySlots)
        if (!u.name.empty() && u.rounds > 0 && u.ammoType == ammoType) {
            rounds += u.rounds;
            ++count;
        }
    if (clips != nullptr) *clips = count;
    return rounds;
}

int strikesWithin(const EnemyRecord& e, long long ms) {
    const long long ticks = (ms + kEnemyTickMs - 1) / kEnemyTickMs;
    const int first = std::max(1, e.strikeCharge - e.charge);
    if (ticks < first) return 0;
    return 1 + static_cast<int>((ticks - first) / std::max(1, e.strikeCost));
}

WeaponChoice weaponAgainst(const GameState& s, int slot, const EnemyRecord& enemy, const MapCell& ground) {
    WeaponChoice choice;
    const WeaponRecord& w = s.weaponSlots[slot];
    if (w.name.empty() || !weaponCanHurt(w, enemy) || !weaponWorksOn(w, ground)) return choice;
    const double attack = effectiveAttack(w);
    if (attack <= 0) return choice;
    choice.shots = static_cast<int>(std::ceil(std::max(1, enemy.hitPoints) / attack));
    choice.time = static_cast<long long>(choice.shots) * busyMilliseconds(s, static_cast<int>(effectiveBusyTime(w)));
    // A short reach is paid for by the steps into the enemy's sight.
    const int range = static_cast<int>(effectiveRange(w));
    if (range < enemy.sightRange) choice.time += static_cast<long long>(enemy.sightRange - range) * kStepEstimate;
    choice.thrift = 0;
    if (usesAmmunition(w)) {
        int clips = 0;
        const int spare = carriedRounds(s, w.ammoType, &clips);
        if (w.ammo + spare <= 0) return choice;
        if (choice.shots > w.ammo && clips > 0) {
            const int perClip = spare / clips;
            const int reloads = (choice.shots - w.ammo + perClip - 1) / perClip;
            choice.time += static_cast<long long>(std::min(reloads, clips)) * busyMilliseconds(s, kReloadEstimate);
        }
        choice.enoughAmmo = w.ammo + spare >= choice.shots;
        // The weaker the gun, the less it matters to spend its rounds; a
        // gun whose rounds never come back is for its own enemies and the
        // chapter's final enemy only.
        choice.thrift = 1 + static_cast<int>(attack);
        if (!ammunitionReplaceable(s, w.ammoType) && enemy.enemyKind != w.targetKind && enemy.deathKind != 2)
            choice.thrift += kKeepForItsOwn;
    }
    choice.strikes = strikesWithin(enemy, choice.time + kEnemyTickMs);
    if (!choice.enoughAmmo) choice.strikes += kRunsDry;
    choice.slot = slot;
    return choice;
}

bool betterWeapon(const WeaponChoice& a, const WeaponChoice& b) {
    if (b.slot == 0) return a.slot != 0;
    if (a.slot == 0) return false;
    // Rounds kept for another enemy are not spent to spare a blow here:
    // only when no other weapon can finish the fight.
    const bool aKept = a.thrift >= kKeepForItsOwn, bKept = b.thrift >= kKeepForItsOwn;
    if (aKept != bKept && (aKept ? b : a).strikes < kRunsDry) return bKept;
    if (a.strikes != b.strikes) return a.strikes < b.strikes;
    if (a.thrift != b.thrift) return a.thrift < b.thrift;
    return a.time < b.time;
}

WeaponChoice bestWeaponAgainst(const GameState& s, const EnemyRecord& enemy, const MapCell& ground) {
    WeaponChoice best;
    for (int i = 1; i <= kWeaponSlots; ++i) {
        const WeaponChoice choice = weaponAgainst(s, i, enemy, ground);
        if (betterWeapon(choice, best)) best = choice;
    }
    return best;
}

}  // namespace vaskelith
