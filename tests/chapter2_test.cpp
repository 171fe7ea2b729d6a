// Chapter 2 as built from its level data, held against its rows (the checks
// live in tests/chapter_rows.*).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/enemy_clock.h"
#include "tests/chapter_rows.h"
#include "world/game_state.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {

// Each test gets a freshly built chapter 2. `state` is declared before `s`, so it is initialised
// first and `s` can bind to what it owns. Swapping the two members would bind `s` to a null
// pointer.
class ChapterTwo : public ::testing::Test {
protected:
    std::unique_ptr<GameState> state = buildChapter(2);
    GameState& s = *state;
};

}  // namespace

// One row per area, in the order the areas are stored. How each field is compared, and how the
// trailing list of totals is used, is decided in expectAreasMatchRows.
TEST_F(ChapterTwo, EveryAreaMatchesItsRowOfTheChapterTable) {
    // clang-format off
    const std::vector<AreaRow> rows = {
        {"林荫道", 20, 3, 1, 0, "woods", 0, 200, {2, 3, 4}, 0, 0, 0, 0, 0, 0, 0, {}, {}, {}},
        {"大厅", 15, 15, 1, 1, "js1", 2, 200, {1, 7, 8, 9, 10}, 1, 10, 0, 0, 1, 0, 0, {{"哨兵", 4}, {"巡逻兵", 1}}, {{"火坑", 2}}, {}},
        {"小树林", 20, 30, 1, 1, "woods", 9, 300, {1, 5}, 0, 51, 1, 0, 0, 0, 0, {{"疯狼", 3}}, {}, {}},
        {"小树林", 20, 13, 1, 1, "woods", 9, 300, {1}, 0, 24, 0, 0, 1, 0, 1, {{"疯狼", 3}}, {}, {}},
        {"小河", 50, 4, 1, 1, "river", 5, 600, {3, 6}, 0, 0, 0, 0, 0, 0, 0, {{"魔鱼", 6}}, {}, {}},
        {"草地", 20, 10, 1, 1, "boss1", 9, 300, {5}, 0, 0, 0, 0, 1, 0, 0, {{"守望者", 2}, {"稽查者", 2}, {"铜甲兵", 1}}, {}, {}},
        {"小房间", 5, 7, 0, 0, "js1", 2, 200, {2}, 0, 3, 1, 0, 0, 0, 1, {}, {}, {}},
        {"小房间", 5, 7, 0, 0, "js1", 2, 200, {2}, 0, 0, 0, 0, 0, 1, 1, {}, {}, {}},
        {"小房间", 5, 7, 0, 0, "js1", 2, 200, {2}, 0, 0, 0, 0, 1, 0, 1, {}, {{"火坑", 2}}, {}},
        {"走廊", 3, 18, 1, 0, "js1", 0, 200, {2, 11, 12, 13, 14}, 1, 0, 0, 0, 1, 0, 0, {}, {}, {}},
        {"一楼客厅", 15, 15, 1, 1, "js1", 2, 200, {10}, 0, 24, 0, 0, 1, 0, 0, {{"兽男", 1}}, {{"电箱", 1}}, {}},
        {"中房间", 7, 9, 0, 1, "js1", 2, 200, {10}, 0, 0, 0, 1, 0, 0, 0, {{"巡逻兵", 1}}, {{"电箱", 1}}, {}},
        {"中房间", 7, 9, 0, 1, "js1", 2, 200, {10}, 0, 0, 0, 0, 0, 1, 1, {{"哨兵", 2}}, {}, {}},
        {"走廊", 18, 3, 1, 1, "js1", 0, 200, {10, 15}, 0, 0, 0, 0, 0, 0, 0, {{"巡逻兵", 2}}, {}, {}},
        {"走廊", 3, 33, 1, 1, "js1", 0, 200, {14, 16, 17, 18}, 1, 0, 0, 0, 1, 0, 0, {{"巡逻兵", 5}}, {}, {}},
        {"过道", 8, 4, 1, 0, "js1", 0, 200, {15, 19}, 0, 0, 0, 0, 1, 0, 0, {}, {}, {}},
        {"大房间", 9, 9, 0, 1, "js1", 2, 200, {15}, 0, 0, 0, 0, 0, 1, 1, {{"守望者", 1}}, {{"电箱", 1}, {"火坑", 1}}, {}},
        {"大房间", 9, 9, 0, 1, "js1", 2, 200, {15}, 0, 0, 0, 0, 0, 1, 0, {{"守望者", 2}}, {{"电箱", 1}}, {}},
        {"二楼走廊", 25, 3, 1, 1, "js2", 0, 200, {16, 20, 21, 22}, 0, 0, 0, 0, 0, 0, 0, {{"守望者", 2}, {"稽查者", 1}}, {}, {}},
        {"大房间", 7, 15, 0, 1, "js2", 2, 200, {19, 23}, 1, 0, 0, 0, 1, 0, 0, {{"守望者", 3}}, {}, {}},
        {"杂物房", 15, 15, 1, 0, "js2", 2, 200, {19}, 0, 48, 0, 0, 2, 2, 2, {}, {{"电箱", 3}}, {}},
        {"二楼走廊", 3, 37, 1, 1, "js2", 0, 200, {19, 24, 25, 26, 29}, 0, 0, 0, 0, 1, 0, 0, {{"守望者", 2}, {"稽查者", 3}}, {}, {}},
        {"会客室", 15, 10, 0, 1, "js2", 2, 200, {20}, 0, 15, 0, 0, 1, 0, 0, {{"女怪", 1}}, {}, {}},
        {"二楼窄道", 22, 2, 1, 1, "js2", 0, 200, {22, 27, 28}, 0, 0, 0, 0, 0, 0, 0, {{"稽查者", 2}}, {}, {}},
        {"中房间", 7, 10, 0, 1, "js2", 2, 200, {22}, 0, 0, 0, 0, 0, 1, 1, {{"守望者", 1}}, {}, {}},
        {"中房间", 7, 10, 0, 1, "js2", 2, 200, {22}, 0, 0, 0, 0, 1, 0, 0, {{"守望者", 1}}, {}, {}},
        {"小房间", 7, 5, 0, 0, "js2", 2, 200, {24}, 0, 0, 0, 0, 1, 0, 1, {}, {}, {}},
        {"小房间", 7, 5, 0, 0, "js2", 2, 200, {24}, 0, 0, 0, 0, 0, 1, 1, {}, {}, {}},
        {"三楼走廊", 25, 3, 1, 0, "js2", 6, 250, {22, 30}, 1, 0, 0, 0, 1, 0, 0, {}, {{"硫酸池", 3}}, {}},
        {"药品室", 10, 10, 0, 1, "boss2", 6, 250, {29, 31}, 0, 0, 0, 0, 0, 0, 0, {{"寄生水葵", 1}}, {{"电箱", 3}}, {}},
        {"实验室", 15, 10, 0, 1, "boss2", 6, 250, {30}, 0, 0, 0, 0, 2, 0, 0, {{"寄生巨蛙", 1}}, {{"电箱", 2}, {"硫酸池", 2}}, {}},
    };
    // clang-format on
    expectAreasMatchRows(s, rows, {3647, 60, 54, 22, 29});
}

TEST_F(ChapterTwo, LocksKeysAndThePasswordLieWhereTheirTablesSay) {
    // The lists are, in order: locks, passwords, the enemies named 兽男 and 女怪 that carry a tool,
    // and the mechanical door. The last field of each lock entry is true for the doors and false
    // for the containers in this table.
    expectLocksPasswordsAndTools(s,
                                 {{1, 9, 5, 7, "壁橱抽屉", false},
                                  {4, 7, 4, 6, "铁柜", false},
                                  {5, 15, 2, 33, "金属门", true},
                                  {6, 21, 5, 2, "铜箱", false},
                                  {7, 28, 1, 5, "银箱", false},
                                  {8, 27, 6, 5, "金匣子", false},
                                  {9, 10, 1, 8, "红门", true},
                                  {10, 20, 4, 1, "黄门", true},
                                  {11, 2, 8, 15, "蓝门", true}},
                                 {{1, 13, 5, 7, "圆桌"},
                                  {4, 25, 2, 8, "椅子"},
                                  {6, 18, 8, 2, ""},
                                  {7, 21, 5, 2, "铜箱"},
                                  {8, 21, 11, 9, "橱门"},
                                  {9, 17, 8, 8, "茶几"},
                                  {10, 28, 1, 5, "银箱"},
                                  {21, 8, 1, 7, "木箱"}},
                                 {{5, 11, "兽男"}, {11, 23, "女怪"}}, {{1, 29, 1, 3, "机械门", 30}});
    // An empty list: chapter 2 is expected to have no switches.
    expectSwitches(s, {});
}

// The placement rules are checked with the arguments 20, 2 and 寄生巨蛙, whose meaning is defined in
// tests/chapter_rows.
TEST_F(ChapterTwo, DoorsComeInPairsAndHazardsHaveTheirMarkers) { expectPlacementConventions(s, 20, 2, "寄生巨蛙"); }

// An enemy that leaves a body drops it where it falls: wherever its patrol
// takes it, the player must be able to stand there and take what it held.
TEST_F(ChapterTwo, EveryBodyFallsWhereThePlayerCanStand) {
    for (int area = 1; area <= filledAreas(s); ++area) {
        const AreaRecord& a = s.areas[area];
        // Traps with a name and period 0 are collected as cells that burn at all times, where a
        // body could never be reached.
        std::set<std::pair<int, int>> burning;
        for (const TrapRecord& t : a.traps)
            if (!t.name.empty() && t.period == 0) burning.insert({t.x, t.y});
        for (const EnemyRecord& placed : a.enemies) {
            // Only enemies whose deathKind is 1 leave a body, so those are the only ones whose
            // path matters here.
            if (placed.name.empty() || placed.deathKind != 1) continue;
            // The walk runs on a copy, so patrolMove never changes the area's stored enemy.
            EnemyRecord e = placed;
            // Checks the start cell plus up to 4*kMapSize patrol steps. A stationary enemy
            // (movePeriod 0) is checked only where it stands.
            for (int step = 0; step <= 4 * kMapSize; ++step) {
                SCOPED_TRACE(e.name + " of area " + std::to_string(area) + " at " + std::to_string(e.x) + "," +
                             std::to_string(e.y));
                // ASSERT rather than EXPECT, because the checks that follow index `map` with these
                // coordinates.
                ASSERT_TRUE(a.inside(e.x, e.y));
                EXPECT_NE(a.map[e.x][e.y].kind, kObstacle);
                EXPECT_NE(a.map[e.x][e.y].kind, kPassage) << "the body's name would replace the exit's";
                EXPECT_EQ(burning.count({e.x, e.y}), 0u);
                if (placed.movePeriod == 0) break;
                patrolMove(e);
            }
        }
    }
}
