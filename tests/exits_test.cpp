// Shift+Enter and "x": exits, passwords at exits, switches and locks, and the
// area change with its fresh copy of the level data.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "exploration/exits.h"
#include "platform/platform.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

using Lines = std::vector<std::string>;

namespace {
// Two areas of level data joined by a door: area 1 "走廊" (player on the
// door at 3,3) and area 2 "仓库", whose door at 1,1 leads back onto it.
class TwoAreas : public ::testing::Test {
protected:
    // Both areas are written into the level data; the player's working area is only built from it
    // by rebuild().
    void SetUp() override {
        h.startInArea(5, 5, 3, 3);
        MapCell& door = level(1).cell(3, 3);
        door.kind = kPassage;
        door.objectName = "门";
        door.exitArea = 2;
        door.exitX = 1;
        door.exitY = 1;
        door.exitSound = "door1";

        AreaRecord& store = level(2);
        store.name = "仓库";
        store.width = 5;
        store.height = 5;
        store.music = "js2";
        MapCell& back = store.cell(1, 1);
        back.kind = kPassage;
        back.objectName = "门";
        back.exitArea = 1;
        back.exitX = 3;
        back.exitY = 3;
        back.exitSound = "door2";
    }

    // areas[n] is the stored level data, and currentArea is the working copy that play acts on;
    // the tests compare one against the other.
    AreaRecord& level(int n) { return h.s.areas[n]; }
    AreaRecord& here() { return h.s.currentArea; }
    // Makes the edited level data the area the player stands in.
    void rebuild() { rebuildCurrentArea(h.game); }
    void useCellKey() { h.key(kKeyEnter, kShift); }
    // Out through area 2's door and back onto area 1's door: a new visit.
    void goAndComeBack() {
        useCellKey();
        ASSERT_EQ(h.s.currentAreaIndex, 2);
        h.advance(1000);
        useCellKey();
        ASSERT_EQ(h.s.currentAreaIndex, 1);
        h.advance(1000);
        h.clear();
    }
    // Puts the tool row in slot 1 and selects it, which is what "x" uses on the cell.
    void hold(int toolRow) {
        h.s.toolSlots[1] = h.s.content().toolTypes[toolRow];
        h.s.currentTool = h.s.toolSlots[1];
        h.s.toolSlot = 1;
    }

    Harness h;
};
}  // namespace

TEST_F(TwoAreas, PassingAnExitEntersTheOtherAreaAfterItsSound) {
    rebuild();
    useCellKey();
    EXPECT_EQ(h.sounds(), Lines{"door1"});
    // Passing sets the player's timer to 1000; the sound is the door left behind, and the landing
    // position is that door's exitX and exitY.
    EXPECT_EQ(h.said("timer"), Lines{"player 1000"});
    EXPECT_EQ(h.s.currentAreaIndex, 2);
    // On entry, currentArea becomes an equal copy of level(2).
    EXPECT_EQ(here(), level(2));
    EXPECT_EQ(h.s.playerX, 1);
    EXPECT_EQ(h.s.playerY, 1);
    EXPECT_EQ(h.messages(), (Lines{"A进入了仓库", "本区域的出口：门：就在脚下"}));
    EXPECT_EQ(h.said("music"), Lines{"js2 loop"});
    EXPECT_EQ(h.s.currentMusic, "js2");
}

// One more message after the entry: the exits, nearest first, where each
// leads only once used; a locked one is named but its lock is not told.
TEST_F(TwoAreas, EnteringTellsTheExitsWhileInstantInformationAndTheSettingAreOn) {
    // Landing at 1,1, the iron door at 4,1 is 3 cells away and the unnamed exit at 1,5 is 4 away,
    // so they are listed in that order, nearest first.
    MapCell& iron = level(2).cell(4, 1);
    iron.kind = kPassage;
    iron.objectName = "铁门";
    iron.lockNumber = 1;
    iron.exitArea = 1;
    // A copy first: writing a cell the map does not hold yet widens it, which
    // moves the cell `iron` refers to.
    const MapCell second = iron;
    level(2).cell(1, 5) = second;
    // An exit with an empty objectName is given a generic label.
    level(2).cell(1, 5).objectName = "";  // an exit with no name of its own
    rebuild();
    useCellKey();
    EXPECT_EQ(h.messages(), (Lines{"A进入了仓库", "本区域的出口：门：就在脚下；铁门：东3；出口：北4"}));
    h.advance(1000);
    h.clear();
    useCellKey();
    // Area 1's door has now been used, so its destination is named.
    EXPECT_EQ(h.messages(), (Lines{"A进入了走廊", "本区域的出口：门：就在脚下，通往仓库"}));

    struct Case {
        int instantInfoOff, exitsOnEntryOff;
    };
    // Turning either setting off removes the exits line; turning instant information off removes
    // the entry message as well.
    for (const Case& c : {Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        h.prefs.instantInfoOff = c.instantInfoOff;
        h.prefs.exitsOnEntryOff = c.exitsOnEntryOff;
        h.advance(1000);
        h.clear();
        useCellKey();
        EXPECT_EQ(h.messages(), c.instantInfoOff == 1 ? Lines{} : Lines{"A进入了仓库"});
        h.advance(1000);
        useCellKey();
        ASSERT_EQ(h.s.currentAreaIndex, 1);
    }
}

TEST_F(TwoAreas, AnEnemyThatSeesTheLandingCellIsHeardOnArrivalBeforeItsFirstTick) {
    // Two sentries (sight 3): one two cells east of the landing cell, one
    // out of sight in the far corner.
    for (const auto& [slot, x, y] : {std::tuple{1, 3, 1}, std::tuple{2, 5, 5}}) {
        EnemyRecord& sentry = level(2).enemies[slot];
        sentry = h.s.content().enemyTypes[1];
        sentry.x = x;
        sentry.y = y;
    }
    rebuild();
    useCellKey();
    EXPECT_EQ(h.sounds(), (Lines{"door1", "alarm2r"}));
}

TEST_F(TwoAreas, MusicIsKeptOrChangedByTheAreaEntered) {
    struct Case {
        const char* music2;
        int musicOff;
        int instantInfoOff;
        Lines musicLines;
        const char* currentMusic;
        Lines messages;
    };
    const Case cases[] = {
        {"js1", 0, 0, {}, "js1", {"A进入了仓库", "本区域的出口：门：就在脚下"}},
        {"js2", 0, 1, {"js2 loop"}, "js2", {}},
        {"js2", 1, 0, {}, "js2", {"A进入了仓库", "本区域的出口：门：就在脚下"}},  // switched off: chosen, not played
    };
    for (const Case& c : cases) {
        level(2).music = c.music2;
        // Each case rebuilds area 1 and puts the player back on the door with "js1" playing, so
        // every case starts from the same state.
        h.s.currentAreaIndex = 1;
        rebuild();
        h.s.playerX = 3;
        h.s.playerY = 3;
        h.s.currentMusic = "js1";
        h.prefs.musicOff = c.musicOff;
        h.prefs.instantInfoOff = c.instantInfoOff;
        h.clear();
        // enterArea is called directly, so no exit sound is expected.
        enterArea(h.game, 2, 1, 1);
        EXPECT_EQ(h.said("music"), c.musicLines) << c.music2;
        EXPECT_EQ(h.s.currentMusic, c.currentMusic) << c.music2;
        EXPECT_EQ(h.messages(), c.messages) << c.music2;
        EXPECT_TRUE(h.sounds().empty()) << "entering plays no exit sound of its own";
    }
}

TEST_F(TwoAreas, CellsThatCannotBeUsed) {
    struct Case {
        const char* what;
        std::function<void(MapCell&)> build;
        Lines sounds;
        Lines messages;
    };
    const Case cases[] = {
        {"plain floor", [](MapCell& c) { c = MapCell{}; }, {"cant"}, {}},
        {"a container",
         [](MapCell& c) {
             c = MapCell{};
             c.containerName = "抽屉";
             c.objectName = "抽屉";
             c.weaponType = 1;
         },
         {"cant"},
         {}},
        {"a locked exit, even with a password",
         [](MapCell& c) {
             c.lockNumber = 3;
             c.passwordNumber = 1;
         },
         {"lock1"},
         {"无法通过这个出口"}},
        {"an exit whose switch is off", [](MapCell& c) { c.requiredSwitch = 1; }, {"lock1"}, {"无法通过这个出口"}},
    };
    for (const Case& c : cases) {
        // SetUp runs again so each case starts from the unedited two areas.
        SetUp();
        c.build(level(1).cell(3, 3));
        // The switch comes from the type table and is off in the rebuilt copy.
        level(1).switches[1] = h.s.content().switchTypes[1];
        rebuild();
        h.clear();
        h.answer("0");
        useCellKey();
        EXPECT_EQ(h.sounds(), c.sounds) << c.what;
        EXPECT_EQ(h.messages(), c.messages) << c.what;
        EXPECT_TRUE(h.said("input").empty()) << c.what;
        // A refused exit costs no time and changes no area.
        EXPECT_TRUE(h.said("timer").empty()) << c.what;
        EXPECT_EQ(h.s.currentAreaIndex, 1) << c.what;
        EXPECT_EQ(h.s.changeLog[1], ChangeRecord{}) << c.what;
    }
}

TEST_F(TwoAreas, PasswordExitAsksUntilSolvedAndNotAfterTheNextEntry) {
    level(1).cell(3, 3).passwordNumber = 2;
    h.s.passwords[2] = 5821;
    rebuild();

    h.answer("0");
    useCellKey();
    EXPECT_EQ(h.said("input"), Lines{"请输入密码 -> 0"});
    EXPECT_EQ(h.sounds(), Lines{"lock1"});
    EXPECT_EQ(h.messageLine(), "无法通过这个出口");
    EXPECT_EQ(h.s.currentAreaIndex, 1);
    EXPECT_EQ(h.s.changeLog[1], ChangeRecord{});

    h.clear();
    // Nothing was queued with answer(), so the prompt is cancelled, and a cancel fails like a
    // wrong answer.
    useCellKey();  // cancelled
    EXPECT_EQ(h.sounds(), Lines{"lock1"});

    h.clear();
    h.answer("5821");
    useCellKey();
    EXPECT_EQ(h.sounds(), Lines{"door1"});
    EXPECT_EQ(h.s.currentAreaIndex, 2);
    // Solving writes one kPasswordSolved record for area 1's cell 3,3, which later copies of the
    // area obey.
    EXPECT_EQ(h.s.changeLog[1], (ChangeRecord{1, kPasswordSolved, 3, 3, 0}));

    h.advance(1000);
    useCellKey();
    h.advance(1000);
    h.clear();
    useCellKey();
    EXPECT_TRUE(h.said("input").empty()) << "solved for good";
    EXPECT_EQ(h.s.currentAreaIndex, 2);
    // The prompt is gone because of the record, while the level data still holds passwordNumber 2.
    EXPECT_EQ(level(1).cell(3, 3).passwordNumber, 2) << "the level data is never written";
}

TEST_F(TwoAreas, RightPasswordBehindASwitchThatIsOffStaysShutButIsSolved) {
    MapCell& door = level(1).cell(3, 3);
    door.passwordNumber = 1;
    door.requiredSwitch = 1;
    level(1).switches[1] = h.s.content().switchTypes[1];
    rebuild();

    h.answer("0");
    useCellKey();
    EXPECT_EQ(h.sounds(), Lines{"lock1"});
    // The right answer is recorded as solved even though the switch is off and the door stays
    // shut.
    EXPECT_EQ(h.s.changeLog[1], (ChangeRecord{1, kPasswordSolved, 3, 3, 0}));

    // Within this visit the door keeps asking.
    h.clear();
    h.answer("0");
    useCellKey();
    // Within the same visit the working copy is unchanged, so the door keeps prompting.
    EXPECT_EQ(h.said("input").size(), 1u);

    // Rebuilding applies the solved record, so there is no prompt; the switch still keeps the exit
    // shut.
    rebuild();
    h.clear();
    useCellKey();
    EXPECT_TRUE(h.said("input").empty());
    EXPECT_EQ(h.sounds(), Lines{"lock1"});
}

TEST_F(TwoAreas, SwitchOpensItsExitOnlyUntilTheAreaIsLeft) {
    level(1).switches[1] = h.s.content().switchTypes[1];  // a button
    level(1).cell(3, 2).switchNumber = 1;
    level(1).cell(3, 3).requiredSwitch = 1;
    rebuild();

    // The player steps onto the switch cell at 3,2 to press it.
    h.s.playerY = 2;
    useCellKey();
    EXPECT_EQ(h.sounds(), Lines{"buttonon"});
    EXPECT_EQ(here().switches[1].on, 1);
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.said("timer").empty()) << "pressing costs no time";
    useCellKey();
    EXPECT_EQ(h.sounds(), (Lines{"buttonon", "buttonon"}));
    // The second press also sounds "buttonon"; the level data's switch stays off throughout.
    EXPECT_EQ(level(1).switches[1].on, 0);

    h.s.playerY = 3;
    goAndComeBack();
    // The fresh copy from the new visit starts with its switches off, so the exit is refused
    // again.
    EXPECT_EQ(here().switches[1].on, 0) << "a fresh copy has its switches off";
    useCellKey();
    EXPECT_EQ(h.sounds(), Lines{"lock1"});
}

TEST_F(TwoAreas, SwitchOnAnExitIsPressedNotPassed) {
    level(1).switches[2] = h.s.content().switchTypes[2];
    level(1).cell(3, 3).switchNumber = 2;
    rebuild();
    // A cell holding both a switch and an exit presses the switch, and the player stays in area 1.
    useCellKey();
    EXPECT_EQ(h.sounds(), Lines{"clickon"});
    EXPECT_EQ(h.s.currentAreaIndex, 1);
}

TEST_F(TwoAreas, KeyOpensALockedChestAndEmptiesItForGood) {
    MapCell& chest = level(1).cell(2, 2);
    chest.objectName = "铁箱";
    chest.containerName = "铁箱";
    chest.lockNumber = 4;
    chest.exitSound = "box";
    chest.weaponType = 1;
    chest.toolType = 2;
    // Once the key opens the lock, neither the password nor the switch is checked.
    chest.passwordNumber = 3;  // not asked once the lock opens
    chest.requiredSwitch = 1;  // nor is the switch
    level(1).switches[1] = h.s.content().switchTypes[1];
    rebuild();
    h.s.playerX = 2;
    h.s.playerY = 2;
    hold(4);

    h.character(U'x');
    // Three sounds: the lock opening plus one for each of the two items. The joined sound "keybox"
    // is played for all three instead of the items' own sounds.
    EXPECT_EQ(h.sounds(), (Lines{"keybox", "keybox", "keybox"}));
    EXPECT_EQ(h.messages(), (Lines{"A得到了匕首", "A得到了仓库钥匙"}));
    EXPECT_EQ(h.said("timer"), Lines{"player 1000"});
    EXPECT_TRUE(h.said("input").empty());
    EXPECT_EQ(h.s.weaponSlots[1].name, "匕首");
    EXPECT_EQ(h.s.toolSlots[2].name, "仓库钥匙");
    EXPECT_EQ(h.s.currentTool.name, "铁钥匙") << "a key is not used up";
    // The records follow the same order: lock opened first, then the items taken.
    EXPECT_EQ(h.s.changeLog[1], (ChangeRecord{1, kLockOpened, 2, 2, 0}));
    EXPECT_EQ(h.s.changeLog[2].changeKind, kWeaponTaken);
    EXPECT_EQ(h.s.changeLog[3].changeKind, kToolTaken);
    EXPECT_EQ(h.s.currentAreaIndex, 1);

    // A rebuild applies the records, so the new copy is unlocked and empty while the level data
    // keeps lock 4.
    rebuild();
    const MapCell& again = here().cell(2, 2);
    EXPECT_EQ(again.lockNumber, 0);
    EXPECT_EQ(again.weaponType + again.toolType, 0);
    EXPECT_EQ(level(1).cell(2, 2).lockNumber, 4);
}

TEST_F(TwoAreas, CardOnALockedDoorPassesAtOnceWithTheJoinedSoundOnly) {
    level(1).cell(3, 3).lockNumber = 15;
    level(1).cell(3, 3).passwordNumber = 1;  // the exit's guards are not consulted
    level(2).music = "js1";
    rebuild();
    hold(15);

    h.character(U'x');
    // A card on lock 15 plays a single joined sound and passes at once, with no prompt.
    EXPECT_EQ(h.sounds(), Lines{"carddoor1"});
    EXPECT_EQ(h.s.currentAreaIndex, 2);
    EXPECT_EQ(h.messages(), (Lines{"A进入了仓库", "本区域的出口：门：就在脚下"}));
    // Area 2's music matches what is already playing, so no music line is written.
    EXPECT_TRUE(h.said("music").empty()) << "same music plays on";
    EXPECT_TRUE(h.said("input").empty());

    h.advance(1000);
    useCellKey();
    h.advance(1000);
    h.clear();
    h.answer("0");
    useCellKey();
    // The lock stays open on later visits, but the password is still asked at the door; "0" passes
    // because passwords[1] is 0.
    EXPECT_EQ(h.sounds(), Lines{"door1"}) << "unlocked for good; the password is still asked";
    EXPECT_EQ(h.said("input").size(), 1u);
}

TEST_F(TwoAreas, ToolThatDoesNotFitIsRefusedWithoutTime) {
    struct Case {
        const char* what;
        int lock;
        int tool;
    };
    // A wrong key, a lock-free cell and a card on a key lock are all refused alike.
    for (const Case c : {Case{"another key", 4, 3}, Case{"no lock", 0, 3}, Case{"card on a key lock", 3, 15}}) {
        SetUp();
        level(1).cell(3, 3).lockNumber = c.lock;
        level(1).cell(3, 3).weaponType = 1;
        rebuild();
        hold(c.tool);
        h.clear();
        h.character(U'x');
        EXPECT_EQ(h.sounds(), Lines{"cant"}) << c.what;
        EXPECT_EQ(h.s.playerBusy, 0) << c.what;
        EXPECT_TRUE(h.said("timer").empty()) << c.what;
        // A refusal leaves the working copy's lock unchanged and writes no record.
        EXPECT_EQ(here().cell(3, 3).lockNumber, c.lock) << c.what;
        EXPECT_EQ(h.s.changeLog[1], ChangeRecord{}) << c.what;
    }
}

TEST_F(TwoAreas, PlayInTheCurrentAreaNeverReachesTheLevelData) {
    AreaRecord& data = level(1);
    data.cell(4, 4).weaponType = 2;
    data.enemies[1] = h.s.content().enemyTypes[1];
    data.enemies[1].x = 5;
    data.enemies[1].y = 5;
    data.switches[1] = h.s.content().switchTypes[2];
    rebuild();
    // A heap copy of the level data serves as the snapshot for comparison after the edits below.
    const auto before = std::make_unique<AreaRecord>(data);

    AreaRecord& a = here();
    a.name += "乙";
    a.cell(4, 4).weaponType = 0;
    a.cell(4, 4).objectName = "改";
    a.enemies[1].x = 1;
    a.enemies[1].hitPoints = 1;
    a.enemies[2] = h.s.content().enemyTypes[2];
    a.switches[1].on = 1;
    a.traps[1] = h.s.content().trapTypes[1];
    // Changes to the name, cells, enemies, switches and traps of the working copy all leave the
    // level data equal to the snapshot.
    EXPECT_EQ(data, *before);

    // Nothing recorded, so the next entry brings it all back: an enemy that
    // died without a body stands again where the level data put it.
    a.enemies[1] = h.s.blankEnemy;
    rebuild();
    EXPECT_EQ(here(), *before);
}
