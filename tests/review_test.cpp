// Play in states the rules reach only around a game: before the first game
// has placed the player, and after a game was completed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {
using Lines = std::vector<std::string>;
}  // namespace

TEST(BeforeAnyGame, NothingIsDroppedWhereThereIsNoFloor) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    h.s.playerX = 0;
    h.s.playerY = 0;
    h.s.weaponSlots[1] = h.s.content().weaponTypes[2];
    h.s.currentWeapon = h.s.weaponSlots[1];
    h.s.weaponSlot = 1;
    h.s.selectedCategory = 1;
    h.s.load = 10;
    h.key(kKeyDelete);
    EXPECT_EQ(h.sounds(), Lines{"cant"});
    EXPECT_EQ(h.s.currentWeapon.name, "手枪");
    EXPECT_EQ(h.s.load, 10);
}

// After the last chapter the enemy clock keeps ticking over an empty area.
// A poison carried out of the last fight must not turn the finished game
// into a lost one.
TEST(AfterTheLastChapter, PoisonNoLongerDrains) {
    Harness h;
    h.startInArea(5, 5, 2, 2);
    h.s.poison = 5;
    h.s.hitPoints = 12;
    // The state the end of the last chapter leaves.
    h.s.currentArea = h.s.blankArea;
    h.s.enemyTicks = 0;
    h.s.gameCompleted = 1;
    h.s.currentChapter = 5;
    h.platform.setEnabled(Control::ActionList, false);
    h.platform.setTimerInterval(Timer::Enemy, 500);
    h.clear();

    h.advance(20000);

    EXPECT_EQ(h.s.enemyTicks, 40);
    EXPECT_EQ(h.s.hitPoints, 12);
    EXPECT_EQ(h.s.gameCompleted, 1);
    EXPECT_EQ(h.s.currentChapter, 5);
    EXPECT_EQ(h.sounds(), Lines{});
    EXPECT_FALSE(h.platform.infoWindowOpen());
}
