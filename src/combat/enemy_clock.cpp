#include "combat/enemy_clock.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "chapters/chapter_life.h"
#include "combat/experience.h"
#include "exploration/change_log.h"
#include "movement/hazards.h"
#include "shell/busy.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "shell/player_memory.h"
#include "sound/sound.h"
#include "sound/sound_names.h"
#include "world/real_numbers.h"

namespace vaskelith {

namespace {

// Every periodic rule is a remainder of the one tick count, taken in reals,
// so that all of them stay in step across areas.
bool isMultiple(double count, double period) { return std::fabs(std::fmod(count, period)) <= kTolerance; }

bool within(int own, int other, int range) { return withinTolerance(other, own - range, own + range); }

// One leg of a patrol: the coordinate it changes, the direction, the bound
// it walks to, and where it turns when it gets there.
struct PatrolLeg {
    PatrolHeading heading;
    int EnemyRecord::*coordinate;
    int step;
    int EnemyRecord::*bound;
    // The turn depends on whether the rectangle has extent across the leg:
    // a flat rectangle makes the enemy pace back and forth instead.
    int EnemyRecord::*acrossLow;
    int EnemyRecord::*acrossHigh;
    PatrolHeading turnAcross;
    PatrolHeading turnBack;
};

constexpr PatrolLeg kPatrolLegs[] = {
    {PatrolHeading::East, &EnemyRecord::x, +1, &EnemyRecord::patrolEast, &EnemyRecord::patrolSouth,
     &EnemyRecord::patrolNorth, PatrolHeading::South, PatrolHeading::West},
    {PatrolHeading::West, &EnemyRecord::x, -1, &EnemyRecord::patrolWest, &EnemyRecord::patrolSouth,
     &EnemyRecord::patrolNorth, PatrolHeading::North, PatrolHeading::East},
    {PatrolHeading::South, &EnemyRecord::y, -1, &EnemyRecord::patrolSouth, &EnemyRecord::patrolWest,
     &EnemyRecord::patrolEast, PatrolHeading::West, PatrolHeading::North},
    {PatrolHeading::North, &EnemyRecord::y, +1, &EnemyRecord::patrolNorth, &EnemyRecord::patrolWest,
     &EnemyRecord::patrolEast, PatrolHeading::East, PatrolHeading::South},
};

void leaveBody(Game& g, int slot, const EnemyRecord& e) {
    GameState& s = g.s;
    // A full log loses the body once the player leaves; the body in the
    // current copy of the area stays searchable all the same.
    const int record = appendChange(s, kBodyLeft);
    if (record != 0) {
        s.changeLog[record].x = e.x;
        s.changeLog[record].y = e.y;
        s.changeLog[record].enemyNumber = slot;
    }
    MapCell& cell = s.currentArea.cell(e.x, e.y);
    cell.objectName = bodyObjectName(g.texts, e.name);
    cell.containerName = bodyContainer(g.texts);
    cell.body = true;
    cell.weaponType = e.lootWeapon;
    cell.supplyType = e.lootSupply;
    cell.armorType = e.lootArmor;
    cell.toolType = e.lootTool;
}

// Runs the enemies in slot order; false when a death ended the chapter. The
// area the tick was working on is then gone, so the caller stops the tick.
bool runEnemies(Game& g) {
    GameState& s = g.s;
    // Slots are looked up afresh after every call: a killing strike resets
    // the whole area, and the remaining slots must see the empty one.
    for (int i = 1; i <= kEnemySlots; ++i) {
        if (s.currentArea.enemies[i].name.empty()) continue;
        if (s.currentArea.enemies[i].hitPoints <= 0) {
            const bool finalEnemy = s.currentArea.enemies[i].deathKind == 2;
            enemyDeath(g, i);
            if (finalEnemy) return false;
            continue;
        }
        if (patrolsOnTick(s.currentArea.enemies[i], s.enemyTicks)) patrolStep(g, i);
        engagePlayer(g, i);
    }
    return true;
}

}  // namespace

void enemyTick(Game& g) {
    g.s.enemyTicks += 1;
    switchTimers(g);
    hazardCycle(g);
    if (!runEnemies(g)) return;
    poisonTick(g);
}

void switchTimers(Game& g) {
    for (SwitchRecord& sw : g.s.currentArea.switches) {
        // A switch that controls no cell stays on once pressed.
        if (sw.targetX <= 0 || sw.on != 1) continue;
        sw.countdown -= 1;
        if (sw.countdown <= 0) {
            sw.on = 0;
            sw.countdown = sw.onTicks;
            playSound(g, switchOffSound(sw.sound));
        }
    }
}

void hazardCycle(Game& g) {
    GameState& s = g.s;
    for (int i = 1; i <= kTrapSlots; ++i) {
        TrapRecord& h = s.currentArea.traps[i];
        if (h.name.empty()) continue;
        h.active = hazardActiveOnTick(h, s.enemyTicks) ? 1 : 0;
        if (h.active == 0) continue;
        const int dx = std::abs(s.playerX - h.x);
        const int dy = std::abs(s.playerY - h.y);
        if (dx + dy == 1) {
            playSound(g, hazardWarningSound(h.sound));
            // Warned of, it is a hazard the player knows: the survey may
            // now say where it is.
            rememberHazard(g, h.x, h.y);
        }
        // May lose the game and clear the area; h is not used after it.
        checkHazard(g, i);
    }
}

void updateEnemies(Game& g) { runEnemies(g); }

bool patrolsOnTick(const EnemyRecord& e, int tick) { return e.movePeriod > 0 && isMultiple(tick, e.movePeriod); }

bool seesCell(const EnemyRecord& e, int x, int y) {
    return within(e.x, x, e.sightRange) && within(e.y, y, e.sightRange);
}

int strikeDamage(const EnemyRecord& e, const ArmorRecord& armor) {
    const double damage = std::trunc(static_cast<double>(e.attack) - armor.defence);
    return damage < 1 ? 1 : static_cast<int>(damage);
}

bool hazardActiveOnTick(const TrapRecord& h, int tick) {
    return h.period == 0 || isMultiple(std::trunc(tick / 2.0), h.period);
}

void patrolStep(Game& g, int slot) { patrolMove(g.s.currentArea.enemies[slot]); }

void patrolMove(EnemyRecord& e) {
    for (const PatrolLeg& leg : kPatrolLegs) {
        if (e.heading != leg.heading) continue;
        int& position = e.*leg.coordinate;
        const int bound = e.*leg.bound;
        // At or beyond its bound an enemy neither moves nor turns again.
        if ((bound - position) * leg.step <= 0) return;
        position += leg.step;
        if (position == bound) e.heading = e.*leg.acrossLow < e.*leg.acrossHigh ? leg.turnAcross : leg.turnBack;
        return;
    }
}

void engagePlayer(Game& g, int slot) {
    GameState& s = g.s;
    EnemyRecord& e = s.currentArea.enemies[slot];
    if (seesCell(e, s.playerX, s.playerY)) {
        rememberEnemy(g, slot);
        e.charge += 1;
        e.engaged = 1;
        if (e.charge >= e.strikeCharge) enemyStrike(g, slot);
    } else if (e.engaged == 1) {
        // Leaving costs one charge, once; the rest waits for the return.
        e.engaged = 0;
        if (e.charge >= 1) e.charge -= 1;
    }
}

void enemyStrike(Game& g, int slot) {
    GameState& s = g.s;
    EnemyRecord& e = s.currentArea.enemies[slot];
    playSound(g, e.attackSound);
    const int damage = strikeDamage(e, s.currentArmor);
    // A poisonous strike replaces the poison, even a stronger one.
    if (e.poisonStrength > 0) s.poison = e.poisonStrength;
    s.hitPoints -= damage;
    e.charge = static_cast<int>(static_cast<double>(e.charge) - e.strikeCost);
    if (s.hitPoints <= 0)
        gameLost(g, g.texts.format(Text::KilledBy, {{"name", s.playerName}, {"enemy", e.name}}));
    else
        playerHurt(g);
}

void enemyDeath(Game& g, int slot) {
    GameState& s = g.s;
    // A copy: the slot is cleared below while its fields are still needed.
    const EnemyRecord e = s.currentArea.enemies[slot];
    playSound(g, e.deathSound);
    startBusy(g, 500);
    // The final enemy's fall is told by the end of the chapter.
    if (e.deathKind != 2)
        showActionMessage(g, g.texts.format(Text::EnemyDefeated, {{"name", e.name}, {"xp", decimal(e.experience)}}));
    gainExperience(g, e.experience);
    switch (e.deathKind) {
        case 1:
            leaveBody(g, slot, e);
            s.currentArea.enemies[slot] = s.blankEnemy;
            break;
        case 2:
            g.platform.setEnabled(Control::ActionList, false);
            showMessage(g, g.texts.format(Text::FinalEnemyBeaten, {{"name", s.playerName}, {"enemy", e.name}}));
            s.currentArea.enemies[slot] = s.blankEnemy;
            g.platform.wait(3000);
            endChapter(g);
            break;
        default:
            // Kind 0 vanishes; the tables hold no other kind, and an enemy
            // that stayed would die again on every tick.
            s.currentArea.enemies[slot] = s.blankEnemy;
            break;
    }
}

}  // namespace vaskelith
