// The change log: what survives a visit, in which order records act, bodies,
// and a full log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exploration/change_log.h"
#include "exploration/exits.h"
#include "platform/platform.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

using Lines = std::vector<std::string>;

namespace {
// Area 1 as level data, with a 哨兵 in enemy slot 2 that carries a pistol, a
// clip and a key as loot; the player stands at 2,2.
AreaRecord& levelWithSentry(Harness& h) {
    h.startInArea(4, 4, 2, 2);
    // This is the stored level data for area 1. rebuildCurrentArea builds currentArea from it and
    // the change log, so edits made here are what the next rebuild starts from.
    AreaRecord& data = h.s.areas[1];
    EnemyRecord& sentry = data.enemies[2];
    // The sentry is copied whole from enemy type 1 and then placed at 4,4.
    sentry = h.s.content().enemyTypes[1];
    sentry.x = 4;
    sentry.y = 4;
    // These loot numbers reappear on the cell as weapon 2, supply 2 and tool 1 once a body record
    // is applied there.
    sentry.lootWeapon = 2;
    sentry.lootSupply = 2;
    sentry.lootTool = 1;
    return data;
}

// Writes slot n directly instead of going through appendChange. Slots run from 1 to
// kChangeLogSize, and the fields are area, kind, x, y and enemy.
void record(Harness& h, int n, int area, int kind, int x, int y, int enemy = 0) {
    h.s.changeLog[n] = ChangeRecord{area, kind, x, y, enemy};
}

void fillLog(Harness& h, int area) {
    // Occupies every slot with a record for the given area, so appendChange finds nothing free,
    // and records for another area leave the current one untouched.
    for (int i = 1; i <= kChangeLogSize; ++i) record(h, i, area, kWeaponTaken, 1, 1);
}
}  // namespace

TEST(ChangeLog, AppendTakesTheLowestFreeRecordAndReportsAFullLog) {
    Harness h;
    h.startInArea(4, 4, 2, 3);
    // The area index is set after startInArea, so the appended record carries area 7 and the
    // player's cell 2,3.
    h.s.currentAreaIndex = 7;
    record(h, 1, 1, kLockOpened, 1, 1);
    record(h, 3, 1, kLockOpened, 1, 1);
    // Slots 1 and 3 are taken, so the lowest free slot is 2; once 2 is used, the next append gets
    // 4.
    EXPECT_EQ(appendChange(h.s, kArmorTaken), 2);
    EXPECT_EQ(h.s.changeLog[2], (ChangeRecord{7, kArmorTaken, 2, 3, 0}));
    EXPECT_EQ(appendChange(h.s, kToolTaken), 4);
    fillLog(h, 1);
    // A full log makes appendChange return 0. Slot 80 still holds the record that fillLog wrote,
    // so nothing was overwritten.
    EXPECT_EQ(appendChange(h.s, kArmorTaken), 0);
    EXPECT_EQ(h.s.changeLog[80], (ChangeRecord{1, kWeaponTaken, 1, 1, 0}));
}

TEST(ChangeLog, RecordsActInOrderEachOnTheResultOfTheOnesBefore) {
    struct Case {
        const char* what;
        std::vector<ChangeRecord> log;
        int weapon, supply, tool;
        const char* objectName;
    };
    // Worked results for cell 3,1, which starts with the dagger (weapon 1). A body record replaces
    // the cell's items with the loot (2,2,1), so taking the weapon afterwards leaves 0,2,1. Taking
    // the weapon first removes the dagger, and the body then brings the pistol, giving 2,2,1. A
    // searched body changes only the names. Records for area 2, area 0 or an empty slot are
    // ignored, and so are kinds 9 and 0. Enemy 0, x 61 and y 0 are skipped rather than acted on.
    const Case cases[] = {
        {"body, then its weapon taken", {{1, kBodyLeft, 3, 1, 2}, {1, kWeaponTaken, 3, 1, 0}}, 0, 2, 1, "哨兵的尸体"},
        {"weapon taken, then a body on the same cell",
         {{1, kWeaponTaken, 3, 1, 0}, {1, kBodyLeft, 3, 1, 2}},
         2,
         2,
         1,
         "哨兵的尸体"},
        {"a searched body keeps the cell's own items", {{1, kBodySearched, 3, 1, 2}}, 1, 0, 0, "哨兵的尸体"},
        {"records of other areas and free records are skipped",
         {{2, kBodyLeft, 3, 1, 2}, {}, {2, kWeaponTaken, 3, 1, 0}, {0, kWeaponTaken, 3, 1, 0}},
         1,
         0,
         0,
         ""},
        {"unknown kinds do nothing", {{1, 9, 3, 1, 0}, {1, 0, 3, 1, 0}}, 1, 0, 0, ""},
        // A damaged saved game must not stop the program.
        {"records pointing nowhere are skipped",
         {{1, kBodyLeft, 3, 1, 0}, {1, kWeaponTaken, 61, 1, 0}, {1, kWeaponTaken, 3, 0, 0}},
         1,
         0,
         0,
         ""},
    };
    for (const Case& c : cases) {
        Harness h;
        AreaRecord& data = levelWithSentry(h);
        data.cell(3, 1).weaponType = 1;  // a dagger lies where the sentry will fall
        // Log entry i goes to slot i+1, because slot numbering starts at 1.
        for (std::size_t i = 0; i < c.log.size(); ++i) h.s.changeLog[static_cast<int>(i) + 1] = c.log[i];
        rebuildCurrentArea(h.game);
        const MapCell& cell = h.s.currentArea.cell(3, 1);
        EXPECT_EQ(cell.weaponType, c.weapon) << c.what;
        EXPECT_EQ(cell.supplyType, c.supply) << c.what;
        EXPECT_EQ(cell.toolType, c.tool) << c.what;
        EXPECT_EQ(cell.objectName, c.objectName) << c.what;
        // When a body lies on the cell, its container becomes 尸体 and enemy slot 2 is reset to
        // blankEnemy. Otherwise the sentry stays exactly as it is in the level data.
        const bool body = std::string(c.objectName) == "哨兵的尸体";
        EXPECT_EQ(cell.containerName, body ? "尸体" : "") << c.what;
        EXPECT_EQ(h.s.currentArea.enemies[2].name, body ? "" : "哨兵") << c.what;
        EXPECT_EQ(h.s.currentArea.enemies[2], body ? h.s.blankEnemy : data.enemies[2]) << c.what;
    }
}

TEST(ChangeLog, LocksPasswordsAndItemsStayChangedAcrossVisits) {
    Harness h;
    AreaRecord& data = levelWithSentry(h);
    MapCell& cell = data.cell(1, 4);
    cell.lockNumber = 3;
    cell.passwordNumber = 2;
    cell.armorType = 1;
    record(h, 1, 1, kLockOpened, 1, 4);
    record(h, 2, 1, kPasswordSolved, 1, 4);
    record(h, 3, 1, kArmorTaken, 1, 4);
    rebuildCurrentArea(h.game);
    const MapCell& now = h.s.currentArea.cell(1, 4);
    EXPECT_EQ(now.lockNumber, 0);
    EXPECT_EQ(now.passwordNumber, 0);
    EXPECT_EQ(now.armorType, 0);
    // The records were applied to currentArea only. The stored level data still has lock 3.
    EXPECT_EQ(h.s.areas[1].cell(1, 4).lockNumber, 3);
}

TEST(ChangeLog, AnyTakeFromABodyMarksItSearched) {
    Harness h;
    levelWithSentry(h);
    // Only records tagged with the current area, 1, are applied. Record 1 is another enemy's body
    // at 3,3, which must stay unchanged.
    h.s.currentAreaIndex = 1;
    record(h, 1, 1, kBodyLeft, 3, 3, 1);  // another body, elsewhere
    record(h, 2, 1, kBodyLeft, 2, 2, 2);
    rebuildCurrentArea(h.game);
    ASSERT_EQ(h.s.playerCell().containerName, "尸体");

    // A failed take does not count.
    h.s.load = h.s.maxLoad;
    // With the load at its maximum and only a supply on the cell, the take fails with "cant".
    // Record 2 is not marked searched.
    h.s.playerCell().supplyType = 2;
    h.s.playerCell().toolType = 0;
    h.s.playerCell().weaponType = 0;
    h.key(kKeyEnter);
    EXPECT_EQ(h.sounds(), Lines{"cant"});
    EXPECT_EQ(h.s.changeLog[2].changeKind, kBodyLeft);

    // Weapon slots full: the pistol stays, the clip is taken, and that is
    // enough for the body to be searched.
    h.s.load = 0;
    // Naming every weapon slot makes them all count as filled. The pistol is refused ("cant")
    // while the clip is taken ("getthing"). Record 2 turns into kBodySearched in place, and the
    // supply take lands in the next free slot, 3.
    for (auto& w : h.s.weaponSlots) w.name = "满";
    h.s.playerCell().weaponType = 2;
    h.clear();
    h.key(kKeyEnter);
    EXPECT_EQ(h.sounds(), (Lines{"cant", "getthing"}));
    EXPECT_EQ(h.s.changeLog[1].changeKind, kBodyLeft);
    EXPECT_EQ(h.s.changeLog[2].changeKind, kBodySearched);
    EXPECT_EQ(h.s.changeLog[3], (ChangeRecord{1, kSupplyTaken, 2, 2, 0}));

    // On rebuild, the searched body keeps its name but none of its loot, including the pistol that
    // was never taken.
    rebuildCurrentArea(h.game);
    const MapCell& body = h.s.playerCell();
    EXPECT_EQ(body.objectName, "哨兵的尸体");
    EXPECT_EQ(body.weaponType, 0) << "the pistol left on the body is gone";
    EXPECT_EQ(body.supplyType + body.toolType + body.armorType, 0);
}

TEST(ChangeLog, AFullLogLosesTheChangeButTheActionCompletes) {
    Harness h;
    AreaRecord& data = levelWithSentry(h);
    data.cell(2, 2).weaponType = 1;
    // The door lies below the player and leads back into area 1 at 1,1. Passing through it
    // therefore rebuilds this same area from level data.
    MapCell& door = data.cell(2, 3);
    door.kind = kPassage;
    door.lockNumber = 3;
    door.passwordNumber = 1;
    door.exitArea = 1;
    door.exitX = 1;
    door.exitY = 1;
    door.exitSound = "door1";
    // Every slot is used by area 2, so none applies here and none is free.
    fillLog(h, 2);  // all in use, by another area
    rebuildCurrentArea(h.game);
    const auto logBefore = h.s.changeLog;

    // The dagger is still taken into weapon slot 1, even though no record can be stored.
    h.key(kKeyEnter);
    EXPECT_EQ(h.s.weaponSlots[1].name, "匕首");
    EXPECT_EQ(h.s.playerCell().weaponType, 0);
    EXPECT_EQ(h.messages(), Lines{"A得到了匕首"});

    h.s.playerY = 3;
    // Tool type 3 is put in slot 1 and made current, and 'x' uses it on the lock. The door is
    // passed, yet the log is unchanged, so the unlock was never recorded.
    h.s.toolSlots[1] = h.s.content().toolTypes[3];
    h.s.currentTool = h.s.toolSlots[1];
    h.character(U'x');
    EXPECT_EQ(h.s.playerX, 1) << "the unlocked door is passed";
    EXPECT_EQ(h.s.changeLog, logBefore);

    // The next entry has the level data back: the dagger, the lock.
    const MapCell& dagger = h.s.currentArea.cell(2, 2);
    EXPECT_EQ(dagger.weaponType, 1);
    EXPECT_EQ(h.s.currentArea.cell(2, 3).lockNumber, 3);

    // A solved password is lost the same way.
    h.s.currentArea.cell(2, 3).lockNumber = 0;
    h.s.playerX = 2;
    h.s.playerY = 3;
    h.advance(1000);
    h.clear();
    h.answer("0");
    h.key(kKeyEnter, kShift);
    EXPECT_EQ(h.sounds(), (Lines{"door1", "alarm3r"})) << "passed, and the sentry heard on arrival";
    // After the pass, the lock is cleared again and the player is placed back on the door. A
    // single "input" prompt shows that the solved password was not kept.
    h.s.currentArea.cell(2, 3).lockNumber = 0;
    h.s.playerX = 2;
    h.s.playerY = 3;
    h.clear();
    h.key(kKeyEnter, kShift);
    EXPECT_EQ(h.said("input").size(), 1u) << "asked again after re-entry";
}
