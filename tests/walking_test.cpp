// Walking: footsteps, walls, obstacles, passage cues and the busy time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {
using Sounds = std::vector<std::string>;
}  // namespace

TEST(Walking, LeavingTheGridBumpsTheWallAndStillCostsTheStep) {
    struct Case {
        int x, y, key;
    };
    // A 3 x 4 area; each case walks off one edge.
    const Case cases[] = {{3, 2, kKeyRight}, {1, 2, kKeyLeft}, {2, 4, kKeyUp}, {2, 1, kKeyDown}};
    for (const Case& c : cases) {
        Harness h;
        AreaRecord& a = h.startInArea(3, 4, c.x, c.y, 2, 200, 1);
        // The start cell's 450 replaces the area's step time, showing that the bump costs the busy
        // time of the cell being left.
        a.map[c.x][c.y].stepTime = 450;
        h.key(c.key);
        SCOPED_TRACE("from " + std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(h.sounds(), Sounds{"hitwall1"});
        EXPECT_EQ(h.s.playerX, c.x);
        EXPECT_EQ(h.s.playerY, c.y);
        EXPECT_EQ(h.s.playerBusy, 1);
        EXPECT_EQ(h.platform.timerInterval(Timer::Player), 450);
        // moveKind is 1 after a bump just as after a normal step.
        EXPECT_EQ(h.s.moveKind, 1);
    }
}

TEST(Walking, AnObstacleStopsTheStep) {
    Harness h;
    AreaRecord& a = h.startInArea(5, 5, 2, 2, 2, 300);
    a.map[2][3].kind = kObstacle;
    // Something lying on the obstacle's cell adds no passage cue to the bump.
    a.map[2][3].weaponType = 2;  // what lies behind it makes no cue
    h.key(kKeyUp);
    EXPECT_EQ(h.sounds(), Sounds{"barrier"});
    EXPECT_EQ(h.s.playerY, 2);
    // The timer still runs for the stopped step.
    EXPECT_EQ(h.platform.timerInterval(Timer::Player), 300);
}

TEST(Walking, FootstepFollowsTheCellEnteredAndBusyTimeTheCellLeft) {
    Harness h;
    AreaRecord& a = h.startInArea(5, 5, 1, 1, 0, 600, 1);
    // The cell entered sets the footstep sound; its step time 200 matters only when it is left.
    a.map[2][1].floorSound = 6;
    a.map[2][1].stepTime = 200;
    h.key(kKeyRight);
    EXPECT_EQ(h.sounds(), Sounds{"step16"});
    EXPECT_EQ(h.platform.timerInterval(Timer::Player), 600);
    // Waits out the 600 of busy time so the second key is not refused.
    h.advance(600);
    h.key(kKeyRight);
    EXPECT_EQ(h.sounds(), (Sounds{"step16", "step10"}));
    EXPECT_EQ(h.platform.timerInterval(Timer::Player), 200);
    EXPECT_EQ(h.s.playerX, 3);
    EXPECT_EQ(h.s.moveKind, 1);
}

TEST(Walking, SpeedShortensTheStep) {
    Harness h;
    h.startInArea(5, 5, 1, 1, 0, 57);
    h.s.speed = 1;
    h.key(kKeyUp);
    // With speed 1 the area's 57 becomes 56.
    EXPECT_EQ(h.platform.timerInterval(Timer::Player), 56);
}

// What makes a cell worth a passage cue, one thing at a time.
TEST(Walking, PassageCueOnlyForCellsThatHoldSomething) {
    struct Case {
        const char* what;
        std::function<void(MapCell&)> set;
        bool cue;
    };
    const Case cases[] = {
        {"lock", [](MapCell& c) { c.lockNumber = 3; }, true},
        {"password", [](MapCell& c) { c.passwordNumber = 1; }, true},
        {"exit", [](MapCell& c) { c.kind = kPassage; }, true},
        {"tool", [](MapCell& c) { c.toolType = 1; }, true},
        {"weapon", [](MapCell& c) { c.weaponType = 1; }, true},
        {"supply", [](MapCell& c) { c.supplyType = 1; }, true},
        {"armour", [](MapCell& c) { c.armorType = 1; }, true},
        {"switch", [](MapCell& c) { c.switchNumber = 1; }, true},
        {"empty container", [](MapCell& c) { c.containerName = "抽屉"; }, false},
        {"hazard seen", [](MapCell& c) { c.hazardType = 1; }, false},
        {"named feature", [](MapCell& c) { c.objectName = "石墙"; }, false},
        {"required switch", [](MapCell& c) { c.requiredSwitch = 1; }, false},
        {"water", [](MapCell& c) { c.environment = kWater; }, false},
    };
    for (const Case& c : cases) {
        Harness h;
        AreaRecord& a = h.startInArea(5, 5, 1, 1, 0, 200, 1);
        // Only the cell one step up changes, one property per case.
        c.set(a.map[1][2]);
        h.key(kKeyUp);
        SCOPED_TRACE(c.what);
        // The cue plays right after the footstep, never instead of it.
        EXPECT_EQ(h.sounds(), (c.cue ? Sounds{"step10", "beepstep10"} : Sounds{"step10"}));
        EXPECT_EQ(h.s.playerY, 2);
    }
}

TEST(Walking, ExitsAndEnemiesAreEnteredLikeFloor) {
    Harness h;
    AreaRecord& a = h.startInArea(5, 5, 1, 1, 2, 200, 0);
    MapCell& exit = a.map[1][2];
    exit.kind = kPassage;
    exit.floorSound = 5;
    // The exit's destination is filled in, yet stepping onto the cell does not use it.
    exit.exitArea = 2;
    exit.exitX = 3;
    exit.exitY = 3;
    exit.exitSound = "door1";
    h.key(kKeyUp);
    EXPECT_EQ(h.sounds(), (Sounds{"step5", "beepstep5"}));
    EXPECT_EQ(h.s.currentAreaIndex, 1) << "only Shift+Enter uses an exit";
    EXPECT_EQ(h.s.playerY, 2);

    // An enemy never blocks: its cell is stepped onto (and it sees the player).
    Harness e;
    AreaRecord& b = e.startInArea(5, 5, 1, 1, 2, 200, 0);
    // Copies enemy type 1 into slot 1 and places it on the cell to the right.
    b.enemies[1] = e.s.content().enemyTypes[1];
    b.enemies[1].x = 2;
    b.enemies[1].y = 1;
    e.key(kKeyRight);
    EXPECT_EQ(e.s.playerX, 2);
    // The alarm follows the footstep once the player stands on the enemy's cell.
    EXPECT_EQ(e.sounds(), (Sounds{"step2", "alarm0"}));
}

// The after-step checks come last: footstep, cue, hazard, then alarms.
TEST(Walking, AStepTellsItselfInOrder) {
    Harness h;
    AreaRecord& a = h.startInArea(9, 9, 1, 1, 2, 200, 0);
    a.map[1][2].supplyType = 1;
    // An active trap from trap type 1 is put on the cell stepped onto, which also holds a supply,
    // with an enemy two columns and two rows away.
    a.traps[2] = h.s.content().trapTypes[1];
    a.traps[2].active = 1;
    a.traps[2].x = 1;
    a.traps[2].y = 2;
    a.enemies[3] = h.s.content().enemyTypes[1];
    a.enemies[3].x = 3;
    a.enemies[3].y = 4;
    h.key(kKeyUp);
    EXPECT_EQ(h.sounds(), (Sounds{"step2", "beepstep2", "fire", "alarm2r"}));
    // The trap's blow takes hit points from 100 to 80.
    EXPECT_EQ(h.s.hitPoints, 80);
    EXPECT_EQ(h.messages(), std::vector<std::string>{"体力80/100"}) << "only the hazard's blow is told";
}
