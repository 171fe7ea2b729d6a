// Chapter 3 "追击" as built from its level data, held against its rows (the
// checks live in tests/chapter_rows.*), and its middle room 26 cell by cell.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/chapter_rows.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {

// Each test gets its own freshly built chapter 3, so no test sees changes made by another. `state`
// is declared before `s`, and members are initialised in declaration order, so `s` binds to an
// object that already exists.
class ChapterThree : public ::testing::Test {
protected:
    std::unique_ptr<GameState> state = buildChapter(3);
    GameState& s = *state;
};

}  // namespace

// Row k describes area k. The totals are summed over all rows and then compared. For example, the
// cells add up as 30·3 + 20·15 + 30·3 + … + 12·20 + 12·20 = 5535, and the destination lists hold 1
// + 3 + 2 + … + 2 + 1 = 68 entries.
TEST_F(ChapterThree, EveryAreaMatchesItsRowOfTheChapterTable) {
    // clang-format off
    const std::vector<AreaRow> rows = {
        {"雪路", 30, 3, 1, 0, "wind", 1, 400, {2}, 0, 0, 0, 0, 0, 0, 0, {}, {}, {}},
        {"小树林", 20, 15, 1, 1, "woods", 9, 300, {1, 3, 4}, 0, 24, 0, 0, 2, 0, 0, {{"疯狼", 3}}, {}, {}},
        {"小河", 30, 3, 1, 1, "river", 5, 600, {2, 5}, 0, 0, 0, 0, 0, 0, 0, {{"魔鱼", 4}}, {}, {}},
        {"密林", 25, 12, 1, 1, "woods", 9, 300, {2}, 0, 36, 0, 0, 1, 0, 0, {{"疯狼", 2}, {"野熊", 2}, {"野人", 1}}, {}, {}},
        {"大河", 5, 40, 1, 1, "river", 5, 600, {3, 6, 7}, 1, 12, 0, 0, 1, 0, 0, {{"魔鱼", 6}}, {{"漩涡", 2}}, {}},
        {"出水管", 1, 10, 0, 0, "waterpipe", 5, 600, {5, 8}, 0, 0, 0, 0, 0, 0, 0, {}, {}, {}, true},
        {"雪地", 30, 30, 1, 1, "wind", 1, 400, {5}, 0, 60, 1, 0, 2, 1, 2, {{"疯狼", 3}, {"野熊", 2}}, {}, {}},
        {"下水管", 40, 3, 1, 1, "waterpipe", 5, 600, {6, 9}, 0, 0, 0, 0, 0, 0, 0, {{"魔鱼", 5}}, {}, {}, true},
        {"地下甬道", 30, 3, 1, 0, "js1", 6, 250, {8, 10}, 1, 0, 0, 0, 1, 0, 0, {}, {}, {}},
        {"地下仓库", 30, 30, 1, 1, "js1", 2, 200, {9, 11, 12, 13}, 0, 32, 0, 0, 2, 0, 0, {{"守望者", 2}, {"稽查者", 4}, {"寄生地鼠", 1}}, {{"电箱", 1}}, {}},
        {"大房间", 11, 15, 0, 1, "js1", 2, 200, {10, 14}, 0, 15, 0, 0, 0, 0, 0, {{"寄生地鼠", 1}, {"兽女", 1}}, {}, {}},
        {"中房间", 9, 12, 0, 0, "js1", 2, 200, {10}, 0, 0, 0, 0, 1, 1, 1, {}, {{"火坑", 4}}, {}},
        {"中房间", 9, 12, 0, 0, "js1", 2, 200, {10}, 0, 0, 0, 0, 1, 0, 0, {}, {{"火坑", 4}}, {}},
        {"一层地道", 40, 3, 1, 1, "js1", 0, 200, {11, 15, 16}, 0, 0, 0, 0, 1, 0, 0, {{"稽查者", 6}}, {}, {}},
        {"二层地道", 2, 36, 1, 1, "js2", 0, 200, {14, 17, 18}, 0, 0, 0, 0, 0, 0, 0, {{"寄生蚊", 5}}, {}, {}},
        {"二层地道", 2, 36, 1, 1, "js2", 0, 200, {14, 17, 19}, 0, 0, 0, 0, 0, 0, 0, {{"寄生蚊", 5}}, {}, {}},
        {"二层地道", 18, 2, 1, 1, "js2", 0, 200, {15, 16}, 0, 0, 0, 0, 1, 0, 0, {{"寄生蚊", 3}}, {}, {}},
        {"地下大厅", 18, 18, 1, 1, "js2", 2, 200, {15, 20, 21, 22, 23}, 0, 38, 0, 0, 1, 1, 1, {{"寄生地鼠", 4}}, {{"电箱", 2}, {"铡刀", 1}}, {}},
        {"过道", 10, 2, 1, 0, "js2", 0, 200, {16, 24}, 1, 0, 0, 0, 0, 0, 0, {}, {}, {}},
        {"小房间", 6, 6, 0, 0, "js2", 2, 200, {18}, 0, 0, 0, 0, 0, 1, 1, {}, {{"电箱", 1}}, {}},
        {"小房间", 6, 6, 0, 0, "js2", 2, 200, {18}, 0, 0, 1, 0, 0, 0, 0, {}, {{"电箱", 1}}, {}},
        {"小房间", 6, 6, 0, 0, "js2", 2, 200, {18}, 0, 0, 0, 0, 1, 0, 0, {}, {}, {}},
        {"大房间", 18, 10, 0, 1, "js2", 2, 200, {18}, 0, 12, 0, 0, 1, 0, 0, {{"寄生地鼠", 1}, {"魔男", 1}}, {{"电箱", 1}}, {}},
        {"三层地道", 26, 2, 1, 1, "js2", 0, 200, {19, 25, 26, 27, 28}, 0, 0, 0, 0, 0, 0, 0, {{"寄生蚊", 3}}, {}, {}},
        {"中房间", 8, 10, 0, 1, "js2", 2, 200, {24}, 0, 5, 0, 0, 0, 1, 1, {{"寄生地鼠", 1}}, {{"电箱", 1}}, {}},
        {"中房间", 8, 10, 0, 1, "js2", 2, 200, {24}, 0, 3, 0, 0, 0, 1, 1, {{"寄生地鼠", 1}}, {{"电箱", 1}}, {}},
        {"中房间", 8, 10, 0, 1, "js2", 2, 200, {24}, 0, 5, 0, 0, 1, 0, 0, {{"寄生地鼠", 1}}, {{"电箱", 1}}, {}},
        {"三层地道", 2, 25, 1, 1, "js2", 0, 200, {24, 29, 30}, 1, 0, 0, 0, 0, 0, 0, {{"寄生蚊", 3}}, {}, {}},
        {"外厅", 12, 13, 1, 1, "boss2", 2, 200, {28, 31}, 0, 12, 0, 0, 1, 0, 0, {{"寄生地鼠", 5}}, {{"电箱", 2}, {"铡刀", 2}}, {}},
        {"三层地道", 24, 2, 1, 1, "js2", 0, 200, {28, 32}, 0, 0, 0, 0, 0, 0, 0, {{"寄生蚊", 3}}, {}, {}},
        {"内厅", 12, 13, 1, 1, "boss2", 2, 200, {29}, 0, 22, 1, 0, 0, 1, 2, {{"寄生地鼠", 1}, {"寄生水葵", 2}}, {{"硫酸池", 2}}, {}},
        {"三层地道", 2, 20, 1, 0, "js2", 0, 200, {30, 33}, 1, 0, 0, 0, 1, 0, 0, {}, {{"硫酸池", 2}}, {}},
        {"西大厅", 12, 20, 1, 1, "boss3", 2, 200, {32, 34}, 0, 12, 0, 0, 1, 0, 0, {{"寄生螳螂", 1}, {"寄生藤怪", 1}}, {{"电箱", 2}}, {}},
        {"东大厅", 12, 20, 1, 1, "boss3", 2, 200, {33}, 0, 11, 0, 0, 3, 0, 0, {{"黑衣人", 1}}, {{"硫酸池", 1}}, {}},
    };
    // clang-format on
    expectAreasMatchRows(s, rows, {5535, 68, 85, 31, 33});
}

// Every lock and password the chapter holds must have its row, and each row appears once. Lock 1
// and tool 21 both sit on the drawer at area 26 (8,8), which is the cell built field by field
// below. The small key, tool 1, lies in area 18 (17,4). Enemy 野人 of area 4 carries tool 5.
TEST_F(ChapterThree, LocksPasswordAndTheirToolsLieWhereTheTablesSay) {
    expectLocksPasswordsAndTools(s,
                                 {{1, 26, 8, 8, "抽屉", false},
                                  {4, 31, 2, 7, "铁箱", false},
                                  {5, 5, 1, 1, "水管入口", true},
                                  {7, 7, 29, 21, "银箱", false},
                                  {8, 12, 9, 12, "金匣子", false},
                                  {9, 9, 1, 3, "红色大门", true},
                                  {17, 32, 2, 20, "蓝色磁门", true},
                                  {18, 19, 1, 1, "绿色磁门", true}},
                                 {{1, 18, 17, 4, "橱门"},
                                  {4, 25, 7, 8, "木匣"},
                                  {7, 20, 2, 1, "茶几"},
                                  {9, 7, 22, 9, "雪堆"},
                                  {17, 31, 1, 12, "茶几"},
                                  {18, 12, 9, 12, "金匣子"},
                                  {21, 26, 8, 8, "抽屉"}},
                                 {{5, 4, "野人"}, {8, 23, "魔男"}}, {{1, 28, 1, 17, "厅门", 29}});
    // An empty list means every filled area of chapter 3 must have no named switch record.
    expectSwitches(s, {});
}

// Areas 10 and 23 are the only exceptions passed. Every other area must have exactly one hazard
// marker per named trap slot. Exactly one enemy in the chapter may have deathKind 2, and it must
// be 黑衣人, who stands in area 34.
TEST_F(ChapterThree, DoorsComeInPairsAndOnlyTwoMarkersHaveNoHazard) {
    // A burnt-out electric box in the store and one in the demon man's room
    // are heard by looking but hurt nobody.
    expectContentChecksPass(3);
    expectPlacementConventions(s, "黑衣人", {{10, 1}, {23, 1}});
}

TEST_F(ChapterThree, TheMiddleRoomOfTheDrawerIsBuiltFieldByField) {
    // Area 26's table row lists 3 obstacles, 1 tool and 1 container. These are the three desk
    // cells and the drawer built below.
    const AreaRecord& a = s.areas[26];
    EXPECT_EQ(a.name, "中房间");
    EXPECT_EQ(a.width, 8);
    EXPECT_EQ(a.height, 10);
    EXPECT_EQ(a.soundSet, 0);
    EXPECT_EQ(a.combatZone, 1);
    EXPECT_EQ(a.music, "js2");

    // Every in-bounds cell of this area shares floor sound 2 and step time 200, with all other
    // fields left at their defaults. Each special cell starts from this, so only the fields that
    // differ need setting.
    auto floor = [] {
        MapCell c;
        c.floorSound = 2;
        c.stepTime = 200;
        return c;
    };
    // The door leads to area 24 at (9,2). The reverse door is checked after the grid.
    MapCell door = floor();
    door.kind = kPassage;
    door.exitArea = 24;
    door.exitX = 9;
    door.exitY = 2;
    door.objectName = "门";
    door.exitSound = "door1";
    MapCell desk = floor();
    desk.kind = kObstacle;
    desk.objectName = "书桌";
    // The drawer keeps the floor's cell kind, so it is a locked container, not a passage. Its
    // "drawer1" sound is what the lock check demands of any locked container.
    MapCell drawer = floor();
    drawer.containerName = "抽屉";
    drawer.objectName = "抽屉";
    drawer.lockNumber = 1;
    drawer.toolType = 21;
    drawer.exitSound = "drawer1";
    // A marker alone: only hazardType is set, with no other object on the cell. The trap slot for
    // it is checked further down.
    MapCell box = floor();
    box.hazardType = 2;

    // The loops cover the whole kMapSize square, not just 8×10. A stray value outside the area
    // therefore fails. For example, (9,1) must equal a default MapCell, while (3,3) must equal
    // plain floor. ASSERT stops at the first bad cell instead of reporting hundreds.
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y) {
            MapCell expected = x <= 8 && y <= 10 ? floor() : MapCell{};
            if (x == 1 && y == 1) expected = door;
            // The desk fills (6,7), (7,7) and (8,7). These are the three obstacles of the row.
            if (y == 7 && x >= 6 && x <= 8) expected = desk;
            if (x == 8 && y == 8) expected = drawer;
            if (x == 4 && y == 8) expected = box;
            ASSERT_EQ(a.map[x][y], expected) << "cell " << x << "," << y;
        }
    // The door it pairs with.
    const MapCell& back = s.areas[24].map[9][2];
    EXPECT_EQ(back.kind, kPassage);
    EXPECT_EQ(back.exitArea, 26);
    EXPECT_EQ(back.exitX, 1);
    EXPECT_EQ(back.exitY, 1);

    // The expected record is the enemy template with only its place and patrol changed. It stands
    // at (5,5), walks x from 3 to 6, and sets out heading east.
    EnemyRecord mole = s.content().enemyTypes[9];
    mole.x = 5;
    mole.y = 5;
    mole.patrolWest = 3;
    mole.patrolEast = 6;
    mole.heading = PatrolHeading::East;
    EXPECT_EQ(a.enemies[1], mole);
    // Enemy slots are numbered from 1 to kEnemySlots. An unused slot must equal a default record.
    for (int i = 2; i <= kEnemySlots; ++i) EXPECT_EQ(a.enemies[i], EnemyRecord{}) << "enemy slot " << i;

    // The trap slot sits on the same cell (4,8) as the box marker. This is what the placement
    // check requires when an area has no exception.
    TrapRecord hazard = s.content().trapTypes[2];
    hazard.x = 4;
    hazard.y = 8;
    EXPECT_EQ(a.traps[1], hazard);
    for (int i = 2; i <= kTrapSlots; ++i) EXPECT_EQ(a.traps[i], TrapRecord{}) << "hazard slot " << i;
    for (int i = 1; i <= kSwitchSlots; ++i) EXPECT_EQ(a.switches[i], SwitchRecord{}) << "switch slot " << i;

    // The small key that opens the drawer waits in the hall's cupboard.
    EXPECT_EQ(s.areas[18].map[17][4].toolType, 1);
}
