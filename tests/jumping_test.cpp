// Jumping: two cells at once, over hazards but never over obstacles, never
// from water.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {
using Sounds = std::vector<std::string>;
}  // namespace

TEST(Jumping, NotFromWaterWhateverTheInstantInformationSetting) {
    for (const int instantInfoOff : {0, 1}) {
        Harness h;
        // The sixth argument is the step time and the seventh the sound set, as the next test's 3
        // × 57 shows.
        AreaRecord& a = h.startInArea(5, 5, 2, 2, 2, 200, 1);
        // Floor sound 5 on the starting cell is what the jump refuses here as water.
        a.map[2][2].floorSound = 5;
        // The refusal is the same with both settings: "ban", a message, no busy time and no timer,
        // and the player stays where he was.
        h.prefs.instantInfoOff = instantInfoOff;
        h.key(kKeyUp, kShift);
        SCOPED_TRACE(instantInfoOff);
        EXPECT_EQ(h.sounds(), Sounds{"ban"});
        EXPECT_EQ(h.messageLine(), "这里没法跳跃");
        EXPECT_EQ(h.s.playerBusy, 0);
        EXPECT_EQ(h.platform.timerInterval(Timer::Player), 0);
        EXPECT_EQ(h.s.playerY, 2);
        EXPECT_EQ(h.s.moveKind, 0);
    }
}

TEST(Jumping, LandsTwoCellsAwayForThreeStepTimes) {
    Harness h;
    AreaRecord& a = h.startInArea(9, 9, 5, 5, 2, 200, 1);
    // Only the starting cell's step time counts, not the area's 200: 3 × 150 gives 450.
    a.map[5][5].stepTime = 150;
    // Armour on the landing cell adds "beepjump1" after "jump1". The trailing digit follows sound
    // set 1.
    a.map[7][5].armorType = 1;
    h.key(kKeyRight, kShift);
    EXPECT_EQ(h.s.playerX, 7);
    EXPECT_EQ(h.s.playerY, 5);
    EXPECT_EQ(h.s.moveKind, 2);
    EXPECT_EQ(h.sounds(), (Sounds{"jump1", "beepjump1"}));
    // No message is expected, since the landing-cell cue is a sound only.
    EXPECT_EQ(h.platform.timerInterval(Timer::Player), 450);
    EXPECT_EQ(h.messages(), Sounds{});

    // Sound set 0, nothing on the landing cell; speed shortens the tripled
    // time: 3 x 57 = 171, less 1 % = 169.29.
    Harness k;
    AreaRecord& b = k.startInArea(9, 9, 5, 5, 2, 57, 0);
    b.map[5][4].weaponType = 1;  // passed over: no cue
    k.s.speed = 1;
    k.key(kKeyDown, kShift);
    EXPECT_EQ(k.s.playerY, 3);
    EXPECT_EQ(k.sounds(), Sounds{"jump0"});
    // The timer keeps the whole part of 169.29, which is 169.
    EXPECT_EQ(k.platform.timerInterval(Timer::Player), 169);
}

TEST(Jumping, RefusedJumpsStillCostTheirTime) {
    struct Case {
        const char* what;
        int x, y, key;
        int obstacleX, obstacleY;  // 0 = none
        const char* sound;
    };
    // A 5 x 6 area in sound set 1.
    const Case cases[] = {
        {"obstacle passed over", 3, 3, kKeyUp, 3, 4, "barrier"},
        {"obstacle on the landing cell", 3, 3, kKeyLeft, 1, 3, "barrier"},
        {"landing row off the grid", 3, 5, kKeyUp, 0, 0, "hitwall1"},
        {"off the grid beats an obstacle", 3, 5, kKeyUp, 3, 6, "hitwall1"},
        {"both cells off the grid", 1, 3, kKeyLeft, 0, 0, "hitwall1"},
        {"landing column off the grid", 4, 3, kKeyRight, 0, 0, "hitwall1"},
        {"south edge", 3, 2, kKeyDown, 0, 0, "hitwall1"},
    };
    for (const Case& c : cases) {
        Harness h;
        AreaRecord& a = h.startInArea(5, 6, c.x, c.y, 2, 200, 1);
        // A zero obstacleX means no obstacle is placed; otherwise the cell becomes an obstacle.
        if (c.obstacleX > 0) a.map[c.obstacleX][c.obstacleY].kind = kObstacle;
        h.key(c.key, kShift);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(h.sounds(), Sounds{c.sound});
        EXPECT_EQ(h.s.playerX, c.x);
        EXPECT_EQ(h.s.playerY, c.y);
        EXPECT_EQ(h.s.playerBusy, 1);
        // Unlike the water refusal, these refusals set busy and start 3 × 200 = 600 ms, even
        // though the player does not move. Off-grid landings take "hitwall1" before any obstacle
        // on the passed cell is checked.
        EXPECT_EQ(h.platform.timerInterval(Timer::Player), 600);
    }
}

TEST(Jumping, OnlyTheLandingCellMeetsItsHazard) {
    Harness h;
    AreaRecord& a = h.startInArea(9, 9, 1, 1, 2, 200, 0);
    // The whirlpool at (1,2) lies under the jump's midpoint.
    a.traps[1] = h.s.content().trapTypes[4];  // a whirlpool of damage 100 on the cell passed over
    a.traps[1].active = 1;
    a.traps[1].x = 1;
    a.traps[1].y = 2;
    a.map[1][2].hazardType = 4;
    h.key(kKeyUp, kShift);
    EXPECT_EQ(h.s.playerY, 3);
    // The jump from (1,1) lands on (1,3), so the whirlpool's damage is never applied and hit
    // points stay at 100.
    EXPECT_EQ(h.s.hitPoints, 100);
    EXPECT_EQ(h.sounds(), Sounds{"jump0"});

    // Landing on one: jump, cue, hazard, alarm, in that order.
    h.advance(600);
    h.clear();
    a.traps[3] = h.s.content().trapTypes[1];
    a.traps[3].active = 1;
    a.traps[3].x = 1;
    a.traps[3].y = 5;
    a.map[1][5].toolType = 2;
    a.enemies[1] = h.s.content().enemyTypes[1];
    a.enemies[1].x = 1;
    a.enemies[1].y = 8;
    h.key(kKeyUp, kShift);
    EXPECT_EQ(h.s.playerY, 5);
    // Trap type 1 costs 20 of the 100 hit points. The tool on (1,5) gives "beepjump0", the trap
    // gives "fire", and the enemy three cells north at (1,8) gives the alarm last.
    EXPECT_EQ(h.s.hitPoints, 80);
    EXPECT_EQ(h.sounds(), (Sounds{"jump0", "beepjump0", "fire", "alarm3u"}));
}
