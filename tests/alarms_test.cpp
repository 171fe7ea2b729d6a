// Proximity alarms: distance, direction and the reach of the weapon in hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "movement/alarms.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {
using Sounds = std::vector<std::string>;

EnemyRecord watcherAt(int x, int y, int sightRange) {
    EnemyRecord e;
    e.name = "守望者";
    e.sightRange = sightRange;
    e.x = x;
    e.y = y;
    return e;
}
}  // namespace

TEST(Alarms, DistanceAndDirectionOfOneEnemy) {
    struct Case {
        int px, py;
        int range, grade;   // of the weapon in hand; 0, 0 = none
        const char* alarm;  // "" = silent
    };
    // One enemy with sight range 5 at (10, 10).
    const Case cases[] = {
        {15, 8, 0, 0, "alarm5l"},  {5, 12, 0, 0, "alarm5r"},  {8, 5, 0, 0, "alarm5u"},
        {10, 15, 0, 0, "alarm5d"}, {15, 15, 0, 0, "alarm5l"},  // diagonal: east or west wins
        {5, 5, 0, 0, "alarm5r"},   {5, 15, 0, 0, "alarm5r"},  {16, 10, 0, 0, ""},
        {10, 4, 0, 0, ""},         {4, 16, 0, 0, ""},         {10, 10, 0, 0, "alarm0"},
        {11, 10, 1, 0, "alarm1"},  {11, 11, 1, 0, "alarm1"},   // the reach is a square
        {12, 10, 1, 0, "alarm2l"}, {15, 8, 4, 2, "alarm5"},    // reach 4 + trunc(1) = 5
        {15, 8, 3, 1, "alarm5l"},                              // reach 3 + trunc(0.375) = 3
        {13, 13, 3, 1, "alarm3"},  {14, 10, 3, 2, "alarm4l"},  // reach 3 + trunc(0.75) = 3
    };
    Harness h;
    AreaRecord& a = h.startInArea(20, 20, 1, 1);
    a.enemies[1] = watcherAt(10, 10, 5);
    for (const Case& c : cases) {
        h.clear();
        h.s.playerX = c.px;
        h.s.playerY = c.py;
        h.s.currentWeapon = h.s.blankWeapon;
        if (c.range > 0) {
            h.s.currentWeapon = h.s.content().weaponTypes[2];
            h.s.currentWeapon.range = c.range;
            h.s.currentWeapon.grade = c.grade;
        }
        soundAlarms(h.game);
        SCOPED_TRACE("player at " + std::to_string(c.px) + "," + std::to_string(c.py) + " reach " +
                     std::to_string(c.range) + "/" + std::to_string(c.grade));
        EXPECT_EQ(h.sounds(), std::string(c.alarm).empty() ? Sounds{} : Sounds{c.alarm});
        EXPECT_EQ(h.messages(), Sounds{});
    }
}

TEST(Alarms, EverySeeingSlotSoundsInSlotOrderAndOnlyTheSightSquareCounts) {
    Harness h;
    AreaRecord& a = h.startInArea(20, 20, 10, 10);
    a.enemies[2] = watcherAt(12, 10, 3);  // sees the player, east
    a.enemies[4] = watcherAt(10, 20, 3);  // too far
    a.enemies[7] = watcherAt(10, 7, 4);   // sees the player, south
    a.enemies[9] = watcherAt(9, 11, 1);   // no name, no hit points: still an alarm
    a.enemies[9].name = "";
    soundAlarms(h.game);
    EXPECT_EQ(h.sounds(), (Sounds{"alarm2r", "alarm3d", "alarm1l"}));
}

TEST(Alarms, EmptySlotsNeverSeeThePlayer) {
    // An empty slot sits at (0, 0) with range 0; the player's nearest cell
    // (1, 1) is outside that square.
    Harness h;
    h.startInArea(5, 5, 1, 1);
    soundAlarms(h.game);
    EXPECT_EQ(h.sounds(), Sounds{});
}
