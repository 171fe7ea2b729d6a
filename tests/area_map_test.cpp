// How an area holds its grid: only the cells it uses, yet every cell of
// 1..60 reads, copies and compares as if all were there.
#include <gtest/gtest.h>

#include "world/game_state.h"

namespace vaskelith {
namespace {

// Reads go through the const view `view`, so they never grow the grid. After reserveCells(3, 4)
// the held count stays 3 x 4 = 12, even though cell (60, 60) was read and came back empty.
TEST(AreaMap, CellsBeyondTheHeldOnesReadEmptyAndGrowWhenWritten) {
    AreaRecord area;
    area.map.reserveCells(3, 4);
    area.map[2][3].objectName = "石柱";
    area.map[2][3].weaponType = 5;
    const AreaRecord& view = area;
    EXPECT_EQ(view.map[60][60], MapCell{});
    EXPECT_EQ(area.map.heldCells(), 12u);

    // Writing beyond the held rows re-lays the columns: what was there stays.
    area.map[3][7].kind = kObstacle;
    area.map[5][2].exitSound = "door1";
    // The held extent now reaches the largest first and second index written: 5 columns (from
    // [5][2]) and 7 rows (from [3][7]). Cell [2][3], written before the re-lay, must come through
    // unchanged.
    EXPECT_EQ(area.map.heldColumns(), 5);
    EXPECT_EQ(area.map.heldRows(), 7);
    EXPECT_EQ(view.map[2][3].objectName, "石柱");
    EXPECT_EQ(view.map[2][3].weaponType, 5);
    EXPECT_EQ(view.map[3][7].kind, kObstacle);
    EXPECT_EQ(view.map[5][2].exitSound.str(), "door1");
    // Cell [1][7] now lies inside the held extent but was never written, so it still reads as the
    // default Open cell.
    EXPECT_EQ(view.map[1][7].kind, CellKind::Open);
}

TEST(AreaMap, CopiesAreDeepAndEqualityIgnoresHowManyCellsAreHeld) {
    AreaRecord small;
    small.map.reserveCells(2, 2);
    small.map[1][2].containerName = "抽屉";
    AreaRecord large;
    large.map.reserveCells(60, 60);
    large.map[1][2].containerName = "抽屉";
    // Both areas hold the same text at [1][2]. One holds 4 cells and the other 3600, and they
    // still compare equal.
    EXPECT_EQ(small, large);

    AreaRecord copy = large;
    copy.map[1][2].containerName = "尸体";
    copy.map[40][40].toolType = 1;
    // The copy's writes, including [40][40], must not reach `large`, so the copy owns its own
    // cells.
    EXPECT_EQ(large.map[1][2].containerName, "抽屉");
    EXPECT_EQ(large.map[40][40].toolType, 0);
    EXPECT_NE(copy, large);

    large.map[60][1].spareNumber = 1;
    // Only `large` holds a value at [60][1]. Beyond its held cells, `small` reads empty there, so
    // the two now differ.
    EXPECT_NE(small, large);
}

TEST(CellTexts, EqualTextsShareOneNumberAndReadBackAsText) {
    MapCell a;
    MapCell b;
    a.objectName = std::string("石") + "墙";
    b.objectName = "石墙";
    EXPECT_EQ(a.objectName, b.objectName);
    // Two texts built differently but equal in content get the same id. Comparing the ids is
    // enough to tell equal cell texts apart from unequal ones.
    EXPECT_EQ(a.objectName.id(), b.objectName.id());
    EXPECT_EQ("一面" + a.objectName, "一面石墙");
    b.objectName = "";
    EXPECT_TRUE(b.objectName.empty());
    EXPECT_NE(a, b);
    const std::string& text = a.objectName;
    EXPECT_EQ(text, "石墙");
}

TEST(AreaMapDeathTest, AnIndexOutsideTheGridStops) {
    AreaRecord area;
    // Valid indices are 1..60 on both axes. A write or a read out of range aborts with the index
    // in the message, on either index.
    EXPECT_DEATH(area.map[61][1], "index 61 outside 1..60");
    EXPECT_DEATH(area.map[1][0], "index 0 outside 1..60");
}

}  // namespace
}  // namespace vaskelith
