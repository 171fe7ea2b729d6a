// The enemy clock: switches, hazards, patrols, engagement, strikes, deaths
// and poison, and the order in which one tick runs them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/enemy_clock.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;
using Lines = std::vector<std::string>;

namespace {

// Indices into the content's enemy type table; place copies the record at that index, so each
// enemy starts from its type's stock values until a test overrides a field.
constexpr int kSentry = 1, kPatrol = 2, kWolf = 3, kWildMan = 51, kMadman = 52, kVenomousSerpent = 67;

// The player at (10, 10) of a 30 x 30 area.
AreaRecord& startArea(Harness& h) { return h.startInArea(30, 30, 10, 10); }

// Overwrites one slot of the current area's enemy table with a copy of the type record, moves it
// and fills its hit points to the maximum. Tests that want a dying enemy set hitPoints on the
// returned reference afterwards. Changes made through that reference reach the enemy that the
// clock runs.
EnemyRecord& place(Harness& h, int slot, int type, int x, int y) {
    EnemyRecord& e = h.s.currentArea.enemies[slot];
    e = h.s.content().enemyTypes[type];
    e.x = x;
    e.y = y;
    e.hitPoints = e.maxHitPoints;
    return e;
}

// A count of zero or less runs no tick.
void ticks(Harness& h, int count) {
    for (int i = 0; i < count; ++i) enemyTick(h.game);
}

// The transcript without its times: "KIND TEXT".
Lines events(const Harness& h) {
    Lines out;
    // Drops everything up to and including the first blank. A line with no blank keeps all its
    // text, because npos + 1 wraps round to 0.
    for (const std::string& line : h.platform.transcript()) out.push_back(line.substr(line.find(' ') + 1));
    return out;
}

}  // namespace

// Each case is traced one patrolStep at a time. In the first case the bounds are west 5, south 2,
// east 11 and north 6, and the walker starts at (5, 4) heading north. It reaches (5, 6) on step 2
// and turns east on that same step, reaches (11, 6) on step 8 and turns south, reaches (11, 2) on
// step 12 and turns west, and reaches (5, 2) on step 18 and turns north. Step 20 brings it back to
// the start, so one lap is 20 steps.
TEST(Patrol, FollowsTheHeadingTableAroundRectanglesAndLines) {
    struct Checkpoint {
        int steps, x, y;
        PatrolHeading heading;
    };
    struct Case {
        const char* what;
        int west, south, east, north, x, y;
        PatrolHeading heading;
        // Step counts run from the start of the case, not from the previous checkpoint.
        std::vector<Checkpoint> checkpoints;  // after so many steps in all
    };
    const Case cases[] = {
        {"a rectangle clockwise from its west edge",
         5,
         2,
         11,
         6,
         5,
         4,
         PatrolHeading::North,
         {{1, 5, 5, PatrolHeading::North},
          {2, 5, 6, PatrolHeading::East},
          {8, 11, 6, PatrolHeading::South},
          {12, 11, 2, PatrolHeading::West},
          {18, 5, 2, PatrolHeading::North},
          {20, 5, 4, PatrolHeading::North}}},
        {"a rectangle entered heading west",
         2,
         1,
         4,
         3,
         4,
         1,
         PatrolHeading::West,
         {{2, 2, 1, PatrolHeading::North},
          {4, 2, 3, PatrolHeading::East},
          {6, 4, 3, PatrolHeading::South},
          {8, 4, 1, PatrolHeading::West}}},
        {"a flat rectangle paces east and west",
         3,
         0,
         6,
         0,
         5,
         14,
         PatrolHeading::East,
         {{1, 6, 14, PatrolHeading::West},
          {3, 4, 14, PatrolHeading::West},
          {4, 3, 14, PatrolHeading::East},
          {7, 6, 14, PatrolHeading::West}}},
        {"a narrow rectangle paces north and south",
         8,
         2,
         8,
         5,
         8,
         3,
         PatrolHeading::South,
         {{1, 8, 2, PatrolHeading::North}, {4, 8, 5, PatrolHeading::South}, {5, 8, 4, PatrolHeading::South}}},
        {"standing on the bound it heads for",
         3,
         0,
         6,
         0,
         6,
         14,
         PatrolHeading::East,
         {{3, 6, 14, PatrolHeading::East}}},
        {"standing beyond the bound it heads for",
         5,
         2,
         11,
         6,
         5,
         8,
         PatrolHeading::North,
         {{3, 5, 8, PatrolHeading::North}}},
        {"beyond the bound heading south", 5, 2, 11, 6, 7, 1, PatrolHeading::South, {{2, 7, 1, PatrolHeading::South}}},
        {"no heading", 5, 2, 11, 6, 7, 4, PatrolHeading::None, {{3, 7, 4, PatrolHeading::None}}},
    };
    Harness h;  // every case starts in a fresh area
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startArea(h);
        // Slot 4 is the one patrolStep is called with below.
        EnemyRecord& e = place(h, 4, kPatrol, c.x, c.y);
        e.patrolWest = c.west;
        e.patrolSouth = c.south;
        e.patrolEast = c.east;
        e.patrolNorth = c.north;
        e.heading = c.heading;
        int done = 0;
        for (const Checkpoint& cp : c.checkpoints) {
            // done carries over between checkpoints, so only the missing steps are run.
            for (; done < cp.steps; ++done) patrolStep(h.game, 4);
            EXPECT_EQ(e.x, cp.x) << "after " << cp.steps;
            EXPECT_EQ(e.y, cp.y) << "after " << cp.steps;
            EXPECT_EQ(e.heading, cp.heading) << "after " << cp.steps;
        }
    }
}

// enemyTicks starts at 2, so the first tick brings it to 3. The walker moves only when the count
// reaches a multiple of its move period of 4, giving moves at 4, 8 and 12. The sentry has a
// heading and an east bound, but with a period of 0 it never moves.
TEST(Patrol, StepsOnMultiplesOfTheTickCountWhateverTheStart) {
    Harness h;
    startArea(h);
    h.s.enemyTicks = 2;
    EnemyRecord& walker = place(h, 1, kPatrol, 20, 20);  // movePeriod 4
    walker.patrolEast = 29;
    walker.heading = PatrolHeading::East;
    EnemyRecord& sentry = place(h, 2, kSentry, 20, 25);  // movePeriod 0
    sentry.patrolEast = 29;
    sentry.heading = PatrolHeading::East;
    std::vector<int> moves;
    for (int tick = 3; tick <= 13; ++tick) {
        const int before = walker.x;
        enemyTick(h.game);
        // Records the count after the tick, which shows that enemyTick raises enemyTicks before
        // the patrol check.
        if (walker.x != before) moves.push_back(h.s.enemyTicks);
    }
    EXPECT_EQ(moves, (std::vector<int>{4, 8, 12}));
    EXPECT_EQ(sentry.x, 20);
}

// With the player at (10, 10), an enemy is in sight when it is at most 3 cells away on each axis.
// (13, 13) is in sight, while (14, 10) and (6, 12) are not. Coming into sight sets engaged and
// starts the charge at 1.
TEST(Engagement, SightIsASquareCornersIncluded) {
    struct Case {
        int dx, dy;
        bool inSight;
    };
    const Case cases[] = {{0, 0, true},  {3, 3, true},   {-3, 3, true}, {3, -3, true}, {-3, -3, true},
                          {4, 0, false}, {0, -4, false}, {4, 4, false}, {-4, 2, false}};
    Harness h;
    for (const Case& c : cases) {
        startArea(h);
        EnemyRecord& e = place(h, 1, kSentry, 10 + c.dx, 10 + c.dy);
        engagePlayer(h.game, 1);
        EXPECT_EQ(e.engaged, c.inSight ? 1 : 0) << c.dx << "," << c.dy;
        EXPECT_EQ(e.charge, c.inSight ? 1 : 0) << c.dx << "," << c.dy;
    }
}

// Three ticks in sight build the charge to 3. At x = 16 the player is 4 cells from the sentry's
// column, which is out of sight. Three ticks out of sight take only one charge, leaving 2. Back in
// sight, the charge climbs 3, 4, 5 and then 6, and a strike takes 4 off it, leaving 2.
TEST(Engagement, LeavingTheSquareCostsOneChargeOnceAndTheRestWaits) {
    Harness h;
    startArea(h);
    EnemyRecord& e = place(h, 1, kSentry, 12, 12);
    ticks(h, 3);
    EXPECT_EQ(e.charge, 3);
    h.s.playerX = 16;
    ticks(h, 3);
    EXPECT_EQ(e.engaged, 0);
    EXPECT_EQ(e.charge, 2);
    h.s.playerX = 10;
    ticks(h, 4);  // 3, 4, 5, then the sixth charge strikes
    EXPECT_EQ(h.sounds(), Lines{"atk1"});
    EXPECT_EQ(e.charge, 2);

    // Without charge, leaving costs nothing.
    EnemyRecord& fresh = place(h, 2, kSentry, 25, 25);
    // Engaged but with no charge, and far out of sight: leaving clears engaged and leaves the
    // charge at 0, never below.
    fresh.engaged = 1;
    engagePlayer(h.game, 2);
    EXPECT_EQ(fresh.engaged, 0);
    EXPECT_EQ(fresh.charge, 0);
}

// The charge climbs one per tick. It strikes at 6 and drops to 2, then climbs back to 6 four ticks
// later, giving strikes on ticks 6, 10 and 14. Each strike does 10 damage, so three of them take
// 100 down to 70.
TEST(Strike, SentryStrikesOnTheSixthTickInSightThenEveryFourth) {
    Harness h;
    startArea(h);
    place(h, 1, kSentry, 11, 9);
    std::vector<int> strikes;
    for (int tick = 1; tick <= 15; ++tick) {
        h.clear();
        enemyTick(h.game);
        if (h.sounds() == Lines{"atk1"}) strikes.push_back(tick);
    }
    EXPECT_EQ(strikes, (std::vector<int>{6, 10, 14}));
    EXPECT_EQ(h.s.hitPoints, 70);
}

TEST(Strike, ArmourReducesTheDamageButNeverBelowOne) {
    struct Case {
        int attack, defence, left;
    };
    // Damage is attack minus defence, with a floor of 1. So 10 against 30, 10 or 9 all do 1 (99
    // left), 10 against 5 does 5, and 50 against 20 does 30 (70 left). Each strike takes 4 off the
    // charge, from 7 to 3.
    const Case cases[] = {{10, 30, 99}, {10, 10, 99}, {10, 9, 99}, {10, 5, 95}, {10, 0, 90}, {50, 20, 70}};
    Harness h;
    for (const Case& c : cases) {
        startArea(h);
        EnemyRecord& e = place(h, 1, kSentry, 10, 10);
        e.attack = c.attack;
        e.charge = 7;
        h.s.currentArmor.defence = c.defence;
        enemyStrike(h.game, 1);
        EXPECT_EQ(h.s.hitPoints, c.left) << c.attack << " against " << c.defence;
        EXPECT_EQ(e.charge, 3);
    }
}

TEST(Strike, TheSerpentsPoisonReplacesAnyOther) {
    Harness h;
    startArea(h);
    place(h, 1, kVenomousSerpent, 10, 10);
    place(h, 2, kSentry, 10, 10);
    h.s.poison = 8;
    // An ordinary strike leaves the poison already on the player as it is.
    enemyStrike(h.game, 2);
    EXPECT_EQ(h.s.poison, 8);
    enemyStrike(h.game, 1);
    EXPECT_EQ(h.s.poison, 1);
    // The serpent's bite leaves less than a third of the hit points.
    EXPECT_EQ(h.sounds(), (Lines{"atk1", "atk17", "heartbeat"}));
}

// The sentry's charge of 5 becomes 6 and it strikes for 10, which kills the player on 10 hit
// points. The wolf and the poison tick that would follow in the same tick never act: the enemy
// table is reset to the blank area's, and the action list is disabled.
TEST(Strike, AKillingStrikeLosesTheGameAndTheRestOfTheTickFindsNothing) {
    Harness h;
    startArea(h);
    place(h, 1, kSentry, 10, 11).charge = 5;
    place(h, 2, kWolf, 9, 10).charge = 3;
    h.s.hitPoints = 10;
    h.s.poison = 4;
    h.s.enemyTicks = 4;  // the coming tick is a poison tick

    enemyTick(h.game);

    EXPECT_EQ(h.sounds(), (Lines{"atk1", "die0"}));
    EXPECT_EQ(h.platform.infoText(), "A被哨兵杀死了！游戏失败了！");
    EXPECT_EQ(h.s.hitPoints, 0);
    EXPECT_EQ(h.s.currentArea.enemies, h.s.blankArea.enemies);
    EXPECT_FALSE(h.platform.isEnabled(Control::ActionList));

    // Later ticks run over the empty area.
    h.clear();
    // Ten more ticks over the emptied table write nothing at all to the transcript.
    ticks(h, 10);
    EXPECT_TRUE(h.platform.transcript().empty());
}

// The fire pit's 20 damage kills 15 hit points. Hazards run before enemies, so the sentry's sixth
// charge never lands.
TEST(Strike, DeathOnAHazardLeavesTheEnemiesNothingToDo) {
    Harness h;
    AreaRecord& a = startArea(h);
    a.traps[1] = h.s.content().trapTypes[1];  // fire pit, always active, 20 damage
    a.traps[1].x = 10;
    a.traps[1].y = 10;
    place(h, 1, kSentry, 10, 11).charge = 5;
    h.s.hitPoints = 15;
    enemyTick(h.game);
    EXPECT_EQ(h.sounds(), (Lines{"fire", "die0"}));
    EXPECT_EQ(h.platform.infoText(), "A不幸丧身于火坑！游戏失败了！");
}

TEST(Tick, RunsSwitchesHazardsEnemiesThenPoison) {
    Harness h;
    AreaRecord& a = startArea(h);
    a.switches[2] = h.s.content().switchTypes[1];
    a.switches[2].targetX = 3;
    a.switches[2].targetY = 3;
    a.switches[2].on = 1;
    // A countdown of 1 runs out on this very tick, which gives "buttonoff" first.
    a.switches[2].countdown = 1;
    a.traps[3] = h.s.content().trapTypes[1];
    a.traps[3].x = 10;
    a.traps[3].y = 11;
    // The trap at (10, 11) is a neighbour of the player, so it warns but does no harm. The sentry
    // at (12, 12) is in sight and strikes on this tick for 10, leaving 2.
    place(h, 1, kSentry, 12, 12).charge = 5;
    h.s.poison = 2;
    h.s.hitPoints = 12;
    // The tick brings the count to 5, a poison tick, and poison 2 takes the last 2 hit points.
    h.s.enemyTicks = 4;

    enemyTick(h.game);

    // The strike leaves 2 hit points and the poison takes them: had poison
    // come first, the sentry would have been the killer.
    EXPECT_EQ(h.sounds(), (Lines{"buttonoff", "fire0", "atk1", "heartbeat", "die0"}));
    EXPECT_EQ(h.platform.infoText(), "A不幸中毒身亡！游戏失败了！");
}

// From a count of 6, ten ticks reach 7 to 16, so the bites fall at 10 and 15. Each bite takes one
// hit point at poison 1, leaving 98.
TEST(Tick, PoisonBitesOnEveryFifthTickOfTheCount) {
    Harness h;
    startArea(h);
    h.s.enemyTicks = 6;
    h.s.poison = 1;
    std::vector<int> bites;
    for (int i = 0; i < 10; ++i) {
        const int before = h.s.hitPoints;
        enemyTick(h.game);
        if (h.s.hitPoints != before) bites.push_back(h.s.enemyTicks);
    }
    EXPECT_EQ(bites, (std::vector<int>{10, 15}));
    EXPECT_EQ(h.s.hitPoints, 98);
}

// The button's countdown falls by one per tick while it is on. After 19 ticks it stands at 1; the
// twentieth tick turns the button off, sounds "buttonoff" and resets the countdown to 20.
TEST(Switches, TimeOutOnTheTwentiethTickAndCountAgainWhenPressedAgain) {
    Harness h;
    AreaRecord& a = startArea(h);
    SwitchRecord& button = a.switches[1];
    button = h.s.content().switchTypes[1];
    button.targetX = 4;
    button.on = 1;
    SwitchRecord& lever = a.switches[3];  // controls nothing: stays on
    lever = h.s.content().switchTypes[2];
    lever.on = 1;
    SwitchRecord& idle = a.switches[5];  // off: does not count
    idle = h.s.content().switchTypes[2];
    idle.targetX = 4;

    ticks(h, 19);
    EXPECT_EQ(button.on, 1);
    EXPECT_EQ(button.countdown, 1);
    EXPECT_TRUE(h.sounds().empty());
    ticks(h, 1);
    EXPECT_EQ(button.on, 0);
    EXPECT_EQ(button.countdown, 20);
    EXPECT_EQ(h.sounds(), Lines{"buttonoff"});

    // The countdown was reset when the button switched off, so a second press again lasts exactly
    // 20 ticks.
    button.on = 1;
    ticks(h, 19);
    EXPECT_EQ(button.on, 1);
    ticks(h, 1);
    EXPECT_EQ(button.on, 0);
    EXPECT_EQ(h.sounds(), (Lines{"buttonoff", "buttonoff"}));
    EXPECT_EQ(lever.on, 1);
    EXPECT_EQ(lever.countdown, 40);
    EXPECT_EQ(idle.countdown, 40);
}

// A hazard is active when trunc(tick / 2) is a multiple of its period. For the blade (period 3),
// ticks 6 and 7 both give 3 and ticks 12 and 13 both give 6. For the arrows (period 2), ticks 4
// and 5 give 2. The fire pit, with period 0, is active on every tick.
TEST(Hazards, ActiveOnTwoTicksInEveryTwicePeriod) {
    Harness h;
    AreaRecord& a = startArea(h);
    a.traps[1] = h.s.content().trapTypes[5];  // blade, period 3
    a.traps[2] = h.s.content().trapTypes[6];  // arrows, period 2
    a.traps[4] = h.s.content().trapTypes[1];  // fire pit, period 0
    // Placed far from the player at (10, 10), so that no warning or damage mixes into the pattern.
    for (int i : {1, 2, 4}) a.traps[i].x = a.traps[i].y = 25;
    std::vector<int> blade, arrows, fire;
    for (int tick = 1; tick <= 14; ++tick) {
        enemyTick(h.game);
        if (a.traps[1].active == 1) blade.push_back(tick);
        if (a.traps[2].active == 1) arrows.push_back(tick);
        if (a.traps[4].active == 1) fire.push_back(tick);
    }
    // trunc(1 / 2) is 0, a multiple of every period: the first tick counts.
    EXPECT_EQ(blade, (std::vector<int>{1, 6, 7, 12, 13}));
    EXPECT_EQ(arrows, (std::vector<int>{1, 4, 5, 8, 9, 12, 13}));
    EXPECT_EQ(fire.size(), 14u);
}

TEST(Hazards, WarnOnTheFourNeighboursAndHurtOnTheCellItself) {
    struct Case {
        int dx, dy;
        Lines sounds;
        int hitPoints;
    };
    const Case cases[] = {
        {0, 1, {"fire0"}, 100}, {0, -1, {"fire0"}, 100}, {1, 0, {"fire0"}, 100}, {-1, 0, {"fire0"}, 100},
        {1, 1, {}, 100},        {-1, -1, {}, 100},       {0, 2, {}, 100},        {0, 0, {"fire"}, 80},
    };
    Harness h;
    for (const Case& c : cases) {
        AreaRecord& a = startArea(h);
        a.traps[2] = h.s.content().trapTypes[1];
        a.traps[2].x = 10 + c.dx;
        a.traps[2].y = 10 + c.dy;
        enemyTick(h.game);
        EXPECT_EQ(h.sounds(), c.sounds) << c.dx << "," << c.dy;
        EXPECT_EQ(h.s.hitPoints, c.hitPoints) << c.dx << "," << c.dy;
    }
}

TEST(Hazards, AnInactiveHazardNeitherWarnsNorHurts) {
    Harness h;
    AreaRecord& a = startArea(h);
    h.s.enemyTicks = 1;
    a.traps[1] = h.s.content().trapTypes[5];  // blade: inactive on tick 2
    a.traps[1].x = 10;
    a.traps[1].y = 10;
    a.traps[1].active = 1;  // left over from before
    a.traps[2] = h.s.content().trapTypes[5];
    a.traps[2].x = 11;
    a.traps[2].y = 10;
    // The count reaches 2, and trunc(2 / 2) = 1 is no multiple of 3. The stale active flag is
    // recomputed to 0 rather than trusted, so there is neither a sound nor harm.
    enemyTick(h.game);
    EXPECT_TRUE(h.sounds().empty());
    EXPECT_EQ(h.s.hitPoints, 100);
    EXPECT_EQ(a.traps[1].active, 0);

    h.s.enemyTicks = 5;
    h.s.hitPoints = 1000;
    // The count reaches 6, and trunc(6 / 2) = 3, so both blades are active. The blade on the
    // player's cell hurts for 200, and the blade beside it warns with "blade0".
    enemyTick(h.game);  // tick 6: both active
    EXPECT_EQ(h.sounds(), (Lines{"blade", "blade0"}));
    EXPECT_EQ(h.s.hitPoints, 800);
}

// Slot 2 dies before slot 5. The wolf's 8 experience takes 35 to 43, which levels the player up to
// 2. The sentry's 5 then leaves 8, so 40 was spent on the level. Both slots are cleared to the
// blank enemy.
TEST(Death, TwoEnemiesFallingBeforeTheSameTickBothDieInSlotOrder) {
    Harness h;
    startArea(h);
    place(h, 2, kWolf, 25, 25).hitPoints = 0;     // 8 experience
    place(h, 5, kSentry, 25, 26).hitPoints = -4;  // 5 experience
    h.s.experience = 35;

    enemyTick(h.game);

    EXPECT_EQ(h.sounds(), (Lines{"die21", "die1"}));
    // The first death's level-up gives speed 1 before the second busy time.
    EXPECT_EQ(h.said("timer"), (Lines{"player 500", "player 495"}));
    EXPECT_EQ(h.messages(),
              (Lines{"疯狼被打败了，获得8点经验", "A升级了！目前等级为2。", "哨兵被打败了，获得5点经验"}));
    EXPECT_EQ(h.s.level, 2);
    EXPECT_EQ(h.s.experience, 8);
    EXPECT_EQ(h.s.currentArea.enemies[2], h.s.blankEnemy);
    EXPECT_EQ(h.s.currentArea.enemies[5], h.s.blankEnemy);
}

TEST(Death, ADeadEnemyNeitherMovesNorStrikes) {
    Harness h;
    startArea(h);
    // On the player's own cell with charge 9, the wolf would strike if it were alive; the
    // unchanged 100 hit points show that it did not.
    EnemyRecord& e = place(h, 1, kWolf, 10, 10);
    e.hitPoints = 0;
    e.charge = 9;
    e.heading = PatrolHeading::East;
    e.patrolEast = 20;
    h.s.enemyTicks = 2;  // the coming tick would move it
    enemyTick(h.game);
    EXPECT_EQ(h.sounds(), Lines{"die21"});
    EXPECT_EQ(h.s.hitPoints, 100);
}

TEST(Death, ABodyKeepsTheLootAndIsLogged) {
    Harness h;
    AreaRecord& a = startArea(h);
    h.s.currentAreaIndex = 4;
    // Slot 1 of the change log is taken, so the death record goes to slot 2 and slot 3 stays
    // blank.
    h.s.changeLog[1] = {4, kWeaponTaken, 2, 2, 0};
    MapCell& cell = a.cell(12, 9);
    cell.weaponType = 2;
    cell.supplyType = 1;
    cell.objectName = "抽屉";
    place(h, 3, kWildMan, 12, 9).hitPoints = 0;

    enemyTick(h.game);

    // The cell's earlier weapon and supply are cleared, and the body's name, container and tool 5
    // are put in their place.
    EXPECT_EQ(h.sounds(), Lines{"die11"});
    EXPECT_EQ(h.s.experience, 30);
    EXPECT_EQ(h.s.changeLog[2], (ChangeRecord{4, kBodyLeft, 12, 9, 3}));
    EXPECT_EQ(h.s.changeLog[3], h.s.blankChange);
    EXPECT_EQ(cell.objectName, "野男的尸体");
    EXPECT_EQ(cell.containerName, "尸体");
    EXPECT_EQ(cell.weaponType, 0);
    EXPECT_EQ(cell.supplyType, 0);
    EXPECT_EQ(cell.armorType, 0);
    EXPECT_EQ(cell.toolType, 5);
    EXPECT_EQ(a.enemies[3], h.s.blankEnemy);
}

TEST(Death, AFullChangeLogLosesOnlyTheRecord) {
    Harness h;
    AreaRecord& a = startArea(h);
    // Every entry is filled. The copy below lets the test check that the death changes none of
    // them while the body is still laid out.
    for (ChangeRecord& r : h.s.changeLog) r = {2, kLockOpened, 1, 1, 0};
    const auto log = h.s.changeLog;
    place(h, 1, kWildMan, 3, 4).hitPoints = 0;
    enemyTick(h.game);
    EXPECT_EQ(h.s.changeLog, log);
    EXPECT_EQ(a.cell(3, 4).objectName, "野男的尸体");
    EXPECT_EQ(a.cell(3, 4).toolType, 5);
    EXPECT_EQ(a.enemies[1], h.s.blankEnemy);
}

TEST(Death, TheFinalEnemyEndsTheChapterAndTheTickWithIt) {
    Harness h;
    startArea(h);
    // The madman is the chapter's last enemy. His death ends the tick at once, so the sentry's
    // sixth charge and the poison bite never come.
    place(h, 1, kMadman, 25, 25).hitPoints = -10;
    place(h, 2, kSentry, 10, 11).charge = 5;  // would strike on this tick
    h.s.poison = 1;
    h.s.enemyTicks = 4;  // and poison would bite
    // Level 2 after the kill: 110 is full health, whether or not the next
    // chapter has already restored it.
    h.s.hitPoints = 110;

    enemyTick(h.game);

    const Lines all = events(h);
    const Lines expectedStart{"sound die12",        "timer player 500",          "message A升级了！目前等级为2。",
                              "disable actionlist", "message A终于打败了狂人！", "wait 3000"};
    ASSERT_GE(all.size(), expectedStart.size());
    // Only the first six events are pinned; the next loop scans the whole transcript to make sure
    // no strike sound appears.
    EXPECT_EQ(Lines(all.begin(), all.begin() + static_cast<long>(expectedStart.size())), expectedStart);
    for (const std::string& e : all) EXPECT_NE(e, "sound atk1");
    EXPECT_EQ(h.s.maxHitPoints, 110);
    EXPECT_EQ(h.s.hitPoints, 110);
    EXPECT_NE(h.s.currentArea.enemies[1].name, "狂人");
}
