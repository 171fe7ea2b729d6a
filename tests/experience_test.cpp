// Experience, levels and the level-dependent values; poison on the enemy clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/experience.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {
using Lines = std::vector<std::string>;
}  // namespace

TEST(Experience, LevelDependentValues) {
    struct Case {
        int level, experienceToNext, maxHitPoints, maxLoad, speed;
    };
    const Case cases[] = {
        {1, 40, 100, 100, 0},    {2, 90, 110, 105, 1},      {3, 160, 120, 110, 1},       {5, 360, 140, 120, 2},
        {10, 1210, 190, 145, 5}, {50, 26010, 590, 345, 25}, {99, 100000, 1080, 590, 49},
    };
    Harness h;
    h.startInArea(5, 5, 1, 1);
    for (const Case& c : cases) {
        h.clear();
        h.s.level = c.level;
        h.s.experience = 17;
        h.s.hitPoints = 33;
        // A gain of 0 only recomputes the derived values. For example, at level 10:
        // experienceToNext is 11*11*10=1210, maxHitPoints is 9*10+100=190, maxLoad is 100+9*5=145,
        // and speed is 10/2=5.
        gainExperience(h.game, 0);
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(h.s.experienceToNext, c.experienceToNext);
        EXPECT_EQ(h.s.maxHitPoints, c.maxHitPoints);
        EXPECT_EQ(h.s.maxLoad, c.maxLoad);
        EXPECT_EQ(h.s.speed, c.speed);
        EXPECT_EQ(h.s.level, c.level);
        // Experience and hit points stay as they were, and no message is shown.
        EXPECT_EQ(h.s.experience, 17);
        EXPECT_EQ(h.s.hitPoints, 33);
        EXPECT_EQ(h.messages(), Lines{});
    }
}

TEST(Experience, GainsRaiseLevelsOneMessageEach) {
    struct Case {
        const char* what;
        int level, experience, amount;
        int levelAfter, experienceAfter;
        Lines messages;
    };
    const Case cases[] = {
        {"one level", 1, 35, 8, 2, 3, {"A升级了！目前等级为2。"}},
        {"exactly enough", 1, 0, 40, 2, 0, {"A升级了！目前等级为2。"}},
        {"just short", 1, 0, 39, 1, 39, {}},
        {"three levels at once",
         1,
         0,
         500,
         4,
         210,
         {"A升级了！目前等级为2。", "A升级了！目前等级为3。", "A升级了！目前等级为4。"}},
        {"up to the top and no further", 98, 0, 1000000, 99, 901990, {"A升级了！目前等级为99。"}},
        {"at the top experience just grows", 99, 5, 200000, 99, 200005, {}},
        {"a loss is no gain", 3, 20, -15, 3, 20, {}},
    };
    Harness h;
    h.startInArea(5, 5, 1, 1);
    for (const Case& c : cases) {
        h.clear();
        h.s.level = c.level;
        h.s.experience = c.experience;
        h.s.hitPoints = 50;
        gainExperience(h.game, c.amount);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(h.s.level, c.levelAfter);
        EXPECT_EQ(h.s.experience, c.experienceAfter);
        // The same formula holds at every level, 99 included.
        const int next = (c.levelAfter + 1) * (c.levelAfter + 1) * 10;
        EXPECT_EQ(h.s.experienceToNext, next);
        EXPECT_EQ(h.s.maxHitPoints, (c.levelAfter - 1) * 10 + 100);
        EXPECT_EQ(h.s.speed, c.levelAfter / 2);
        EXPECT_EQ(h.s.hitPoints, 50) << "levelling up does not heal";
        EXPECT_EQ(h.messages(), c.messages);
    }
}

TEST(Poison, DrainsOnEveryFifthTickUntilItKills) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    h.s.poison = 1;
    h.s.hitPoints = 3;
    std::vector<int> drops;
    // The loop stops once ActionList is disabled by the game-over.
    for (int tick = 7; tick <= 40 && h.platform.isEnabled(Control::ActionList); ++tick) {
        const int before = h.s.hitPoints;
        h.s.enemyTicks = tick;
        poisonTick(h.game);
        if (h.s.hitPoints != before) drops.push_back(tick);
    }
    // Strength 1 drains one point on each tick divisible by 5: 10, 15 and 20 take the 3 hit points
    // down to 0.
    EXPECT_EQ(drops, (std::vector<int>{10, 15, 20}));
    EXPECT_EQ(h.s.hitPoints, 0);
    EXPECT_EQ(h.platform.infoText(), "A不幸中毒身亡！游戏失败了！");
    EXPECT_EQ(h.s.poison, 0) << "the reset after the death cures it";
}

TEST(Poison, StrengthIsTakenWholeAndNothingWithoutPoison) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    h.s.hitPoints = 100;
    h.s.enemyTicks = 25;
    // A poison of 0 takes nothing, even on tick 25.
    poisonTick(h.game);
    EXPECT_EQ(h.s.hitPoints, 100);
    h.s.poison = 30;
    poisonTick(h.game);
    // The whole strength of 30 is taken at once on tick 25; tick 26 is not a multiple of 5, so
    // nothing is taken.
    EXPECT_EQ(h.s.hitPoints, 70);
    h.s.enemyTicks = 26;
    poisonTick(h.game);
    EXPECT_EQ(h.s.hitPoints, 70);
    EXPECT_EQ(h.sounds(), Lines{}) << "poison drains silently";
}
