// Chapter 4 as built from its level data, held against its rows (the checks
// live in tests/chapter_rows.*), and the timing of its four switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "chapters/solver.h"
#include "combat/enemy_clock.h"
#include "tests/chapter_rows.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {

class ChapterFour : public ::testing::Test {
protected:
    std::unique_ptr<GameState> state = buildChapter(4);
    GameState& s = *state;
};

// Whether the enemy sees the cell from anywhere in its patrol rectangle (or
// from its own cell, when it stands still).
bool seenOnPatrol(EnemyRecord e, int x, int y) {
    const int west = e.patrolWest != 0 ? e.patrolWest : e.x, east = e.patrolEast != 0 ? e.patrolEast : e.x;
    const int south = e.patrolSouth != 0 ? e.patrolSouth : e.y, north = e.patrolNorth != 0 ? e.patrolNorth : e.y;
    for (e.x = west; e.x <= east; ++e.x)
        for (e.y = south; e.y <= north; ++e.y)
            if (seesCell(e, x, y)) return true;
    return false;
}

int steps(int x1, int y1, int x2, int y2) { return std::max(std::abs(x1 - x2), std::abs(y1 - y2)); }

}  // namespace

TEST_F(ChapterFour, EveryAreaMatchesItsRowOfTheChapterTable) {
    // Areas 8 and 9 are joined by two doors: the passage's side door is the
    // green one.
    // clang-format off
    const std::vector<AreaRow> rows = {
        {"地牢", 25, 25, 1, 0, "js3", 6, 250, {2, 3, 4}, 3, 120, 0, 0, 2, 0, 0, {}, {{"硫酸池", 5}}, {{"按钮", 1}}},
        {"牢房", 12, 11, 0, 1, "js3", 2, 200, {1}, 0, 30, 0, 0, 1, 1, 1, {{"寄生水葵", 1}, {"寄生地鼠", 1}}, {}, {}},
        {"牢房", 12, 11, 0, 1, "js3", 2, 200, {1}, 0, 0, 0, 0, 0, 1, 1, {{"寄生地鼠", 1}}, {{"电箱", 4}}, {}},
        {"底层地道", 34, 3, 1, 1, "js3", 0, 200, {1, 5, 6}, 1, 0, 0, 0, 0, 0, 0, {{"寄生蚊", 5}}, {}, {}},
        {"地下仓库", 22, 22, 1, 1, "boss1", 2, 200, {4}, 0, 48, 0, 0, 1, 1, 1, {{"寄生地鼠", 2}, {"兽女", 1}, {"寄生螳螂", 1}}, {}, {}},
        {"地道", 59, 3, 1, 0, "js3", 4, 250, {4, 7}, 1, 0, 0, 0, 1, 0, 0, {}, {{"电箱", 4}}, {{"开关", 1}}},
        {"地道", 3, 19, 1, 1, "js3", 4, 250, {6, 8}, 0, 0, 0, 0, 1, 0, 0, {{"寄生蚊", 2}, {"寄生地鼠", 1}}, {}, {}},
        {"地道", 59, 3, 1, 1, "js3", 4, 250, {7, 9, 9, 10, 11, 12, 13}, 0, 0, 0, 0, 1, 0, 0, {{"寄生蚊", 3}, {"寄生地鼠", 3}}, {}, {}},
        {"过道", 3, 15, 1, 0, "js4", 0, 200, {8, 8, 14}, 2, 0, 0, 0, 1, 0, 0, {}, {}, {}},
        {"大牢", 14, 19, 1, 1, "js3", 2, 200, {8}, 0, 40, 0, 0, 1, 1, 1, {{"稽查者", 2}, {"金属人", 1}}, {{"硫酸池", 3}}, {}},
        {"大牢", 14, 19, 1, 1, "js3", 2, 200, {8}, 0, 56, 0, 0, 2, 0, 0, {{"守望者", 2}, {"稽查者", 2}, {"金属人", 2}}, {{"硫酸池", 2}}, {}},
        {"大牢", 14, 19, 1, 1, "js3", 2, 200, {8}, 0, 50, 0, 0, 0, 1, 1, {{"守望者", 4}, {"金属人", 1}}, {{"硫酸池", 3}}, {}},
        {"大牢", 14, 19, 1, 1, "js3", 2, 200, {8}, 0, 60, 0, 0, 1, 0, 0, {{"稽查者", 3}, {"寄生蟹", 1}}, {{"铡刀", 4}}, {}},
        {"牢房", 13, 15, 0, 1, "js4", 2, 200, {9, 15}, 0, 29, 0, 0, 0, 2, 2, {{"点狱长", 1}}, {{"硫酸池", 3}}, {{"按钮", 1}}},
        {"牢房", 11, 15, 0, 1, "js4", 2, 200, {14, 16}, 0, 0, 0, 0, 1, 0, 0, {{"警卫员", 2}}, {{"硫酸池", 1}}, {}},
        {"牢房", 11, 15, 0, 1, "js4", 2, 200, {15, 17}, 0, 0, 0, 0, 1, 0, 0, {{"突击队员", 1}}, {{"硫酸池", 2}}, {}},
        {"牢房", 11, 15, 0, 1, "js4", 2, 200, {16, 18}, 0, 0, 0, 0, 1, 0, 0, {{"警卫员", 2}}, {{"硫酸池", 1}}, {}},
        {"牢房", 11, 15, 0, 1, "js4", 2, 200, {17, 19}, 0, 0, 1, 0, 0, 0, 1, {{"突击队员", 1}, {"警卫员", 1}}, {{"硫酸池", 4}}, {}},
        {"走廊", 33, 3, 1, 0, "js4", 0, 200, {18, 20}, 1, 0, 0, 0, 1, 1, 1, {}, {}, {}},
        {"监狱大院", 33, 33, 1, 1, "js4", 2, 200, {19, 21}, 1, 103, 0, 0, 2, 0, 0, {{"警卫员", 6}}, {{"电箱", 2}, {"硫酸池", 2}}, {{"开关", 1}}},
        {"街道", 33, 3, 1, 0, "js4", 0, 200, {20, 22, 23, 24}, 0, 0, 0, 0, 0, 0, 0, {}, {}, {}},
        {"树林", 11, 20, 1, 1, "woods", 9, 300, {21, 25}, 0, 30, 0, 0, 1, 0, 0, {{"野熊", 2}, {"毒蟒", 1}}, {}, {}},
        {"树林", 11, 20, 1, 1, "woods", 9, 300, {21}, 0, 30, 0, 0, 1, 0, 1, {{"野熊", 2}, {"怪蟒", 1}}, {}, {}},
        {"树林", 11, 20, 1, 1, "woods", 9, 300, {21}, 0, 30, 0, 0, 1, 0, 0, {{"野熊", 2}, {"怪蟒", 1}}, {}, {}},
        {"雪地", 25, 40, 1, 1, "boss4", 1, 400, {22}, 0, 11, 1, 0, 4, 0, 0, {{"装甲车", 1}, {"指挥官", 1}}, {{"暗箭", 1}}, {}},
    };
    // clang-format on
    expectAreasMatchRows(s, rows, {6797, 50, 64, 41, 35});
}

TEST_F(ChapterFour, LocksPasswordsAndTheirToolsLieWhereTheTablesSay) {
    expectLocksPasswordsAndTools(s,
                                 {{2, 4, 23, 1, "仓库大门", true},
                                  {4, 18, 1, 8, "铁箱", false},
                                  {5, 19, 17, 3, "铁栅栏门", true},
                                  {6, 10, 2, 2, "铜箱", false},
                                  {8, 14, 4, 6, "金匣子", false},
                                  {12, 9, 1, 6, "绿门", true},
                                  {13, 1, 25, 11, "黑门", true}},
                                 {{2, 10, 2, 2, "铜箱"},
                                  {4, 12, 1, 13, "石坛"},
                                  {5, 14, 4, 6, "金匣子"},
                                  {8, 19, 33, 2, "垃圾箱"},
                                  {12, 14, 11, 1, "石坛"},
                                  {13, 3, 12, 10, "矮几"},
                                  {21, 2, 12, 11, "木匣"},
                                  {22, 5, 15, 6, "抽屉"}},
                                 {{6, 13, "寄生蟹"}}, {{1, 1, 25, 24, "地牢大门", 4}, {2, 9, 1, 15, "牢门", 14}});
    expectSwitches(s, {{1, 15, 19, "按钮", 25, 12, "机械门"},
                       {6, 35, 3, "开关", 2, 1, "门"},
                       {14, 1, 7, "按钮", 11, 1, "石坛"},
                       {20, 5, 7, "开关", 17, 33, "大院铁门"}});
    // The exits the switches hold open lead where the table says.
    EXPECT_EQ(s.areas[1].map[25][12].exitArea, 3);
    EXPECT_EQ(s.areas[6].map[2][1].exitArea, 7);
    EXPECT_EQ(s.areas[20].map[17][33].exitArea, 21);
    EXPECT_EQ(s.areas[14].map[11][1].containerName, "石坛");
}

TEST_F(ChapterFour, DoorsComeInPairsAndTheDungeonHasItsOddAcidPools) {
    // In the dungeon one acid pool is heard beside the black door but burns
    // in the first corridor, and one stain is only heard.
    expectContentChecksPass(4);
    expectPlacementConventions(s, "指挥官", {{1, 1, 23, 3, 23, 11}});
}

TEST_F(ChapterFour, EverySwitchHoldsItsCellOpenLongEnoughToWalkThere) {
    const ChapterRoute route = solveChapter(s, 1, 1);
    EXPECT_TRUE(route.lastAreaReached) << routeText(s, route);
    ASSERT_EQ(route.switches.size(), 4u);
    for (const SwitchCheck& check : route.switches) {
        SCOPED_TRACE("switch of area " + std::to_string(check.area));
        EXPECT_TRUE(check.switchReached);
        EXPECT_TRUE(check.fits()) << "walk " << check.walkTime << " ms, on " << check.onTime << " ms";
    }
}

TEST_F(ChapterFour, TheDeadliestPlacesCanBeKeptOffOrMetOneAtATime) {
    // The warden's button is pressed out of his sight.
    const AreaRecord& warden = s.areas[14];
    for (const EnemyRecord& e : warden.enemies)
        if (!e.name.empty()) {
            EXPECT_FALSE(seenOnPatrol(e, 1, 7)) << e.name << " sees the button";
        }
    ASSERT_EQ(warden.map[1][7].switchNumber, 1);

    // The inner wall of the crab's jail lets the player through without a hazard.
    const AreaRecord& jail = s.areas[13];
    int freeGaps = 0;
    for (int x = 1; x <= jail.width; ++x) {
        bool hazard = jail.map[x][10].hazardType != 0;
        for (const TrapRecord& t : jail.traps) hazard = hazard || (!t.name.empty() && t.x == x && t.y == 10);
        freeGaps += jail.map[x][10].kind == CellKind::Open && !hazard;
    }
    EXPECT_GE(freeGaps, 1);

    // The metal men of the second jail, who strike every one and a half
    // seconds, are fought alone: no other enemy sees a cell within three
    // steps of them, where a pistol reaches.
    for (const auto& [area, name] : std::vector<std::pair<int, std::string>>{{11, "金属人"}}) {
        const AreaRecord& a = s.areas[area];
        for (const EnemyRecord& strong : a.enemies) {
            if (strong.name != name) continue;
            for (const EnemyRecord& other : a.enemies) {
                if (other.name.empty() || &other == &strong) continue;
                for (int x = 1; x <= a.width; ++x)
                    for (int y = 1; y <= a.height; ++y)
                        if (steps(x, y, strong.x, strong.y) <= 3) {
                            EXPECT_FALSE(seenOnPatrol(other, x, y))
                                << "area " << area << ": " << other.name << " sees (" << x << "," << y << ") beside "
                                << name << " at (" << strong.x << "," << strong.y << ")";
                        }
            }
        }
    }

    // The arrows of the snowfield, deadly in one volley and silent half the
    // time, lie out of every fight and away from every item and exit.
    const AreaRecord& snow = s.areas[25];
    int arrows = 0;
    for (const TrapRecord& t : snow.traps) {
        if (t.name != "暗箭") continue;
        ++arrows;
        for (const EnemyRecord& e : snow.enemies)
            if (!e.name.empty()) {
                EXPECT_FALSE(seenOnPatrol(e, t.x, t.y)) << e.name << " fights by the arrows";
            }
        for (int x = 1; x <= snow.width; ++x)
            for (int y = 1; y <= snow.height; ++y) {
                const MapCell& c = snow.map[x][y];
                const bool something = c.weaponType + c.supplyType + c.armorType + c.toolType != 0 || !c.exitSound.empty();
                if (something) {
                    EXPECT_GT(steps(x, y, t.x, t.y), 5) << "(" << x << "," << y << ") is near the arrows";
                }
            }
    }
    EXPECT_EQ(arrows, 1);

    // Its restoratives are had before the fight, none in sight of an enemy.
    int restoratives = 0;
    for (int x = 1; x <= snow.width; ++x)
        for (int y = 1; y <= snow.height; ++y) {
            const int supply = snow.map[x][y].supplyType;
            if (supply == 0 || s.content().supplyTypes[supply].healing <= 0) continue;
            ++restoratives;
            for (const EnemyRecord& e : snow.enemies)
                if (!e.name.empty()) {
                    EXPECT_FALSE(seenOnPatrol(e, x, y)) << e.name << " sees the restorative at (" << x << "," << y << ")";
                }
        }
    EXPECT_EQ(restoratives, 4);
}
