// A saved game loads back as it was, in every state that matters.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "exploration/exits.h"
#include "saving/save_load.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;
namespace fs = std::filesystem;

namespace {
// Each test gets a fresh directory under the system temp directory. Both harnesses in a test take
// their data and config directories from it through options(), so the loading game sees what the
// saving game wrote.
class RoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep concurrent test processes, and the tests
        // within one run, from sharing a directory.
        dir = fs::temp_directory_path() / ("vaskelith-roundtrip-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing first removes anything left by an earlier run that stopped before TearDown.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "game.scfg").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    HeadlessPlatform::Options options() const {
        HeadlessPlatform::Options o;
        o.userDataDirectory = dir / "data";
        o.userConfigDirectory = dir / "config";
        return o;
    }
    // The three answers are queued before the menu action that consumes them, in the order given.
    // The info window the new game opens is then closed.
    static void newGame(Harness& h, const std::string& difficulty, const std::string& name) {
        h.answer(difficulty);
        h.answer("ok");
        h.answer(name);
        h.menu(MenuItem::NewGame);
        h.platform.closeInfoWindow();
    }
    // ASSERT_EQ in a void helper returns only from the helper. A failed save is recorded, but the
    // calling test goes on.
    void save(Harness& h) {
        h.answer("file " + file);
        h.menu(MenuItem::SaveGameAs);
        // A successful save ends with the "save" sound. On failure the message line is printed to
        // explain why.
        ASSERT_EQ(h.sounds().back(), "save") << h.messageLine();
    }
    // Load asserts nothing itself. Each test checks the outcome, for example the "finish" sound.
    void load(Harness& h) {
        h.answer("file " + file);
        h.menu(MenuItem::ContinueGame);
    }

    fs::path dir;
    std::string file;
};
}  // namespace

TEST_F(RoundTrip, MidChapterWithEverythingThatLastsAVisit) {
    Harness before(options());
    // The name holds '=', a newline and non-ASCII text, so the save has to store awkward
    // characters and read them back intact.
    newGame(before, "1", "张=三\n队长");
    GameState& s = before.s;
    // Answer "1" gives difficulty -1, which the loaded game must keep.
    ASSERT_EQ(s.difficulty, -1);
    // Progress a player makes, set directly: inventory with ammunition and
    // grades, poison, changes in several areas, passwords drawn and solved.
    s.weaponSlots[1] = s.content().weaponTypes[2];
    s.weaponSlots[1].ammo = 37;
    s.weaponSlots[1].grade = 2;
    s.weaponSlots[2] = s.content().weaponTypes[4];
    s.weaponSlot = 2;
    s.currentWeapon = s.weaponSlots[2];
    s.armorSlots[1] = s.content().armorTypes[2];
    s.armorSlot = 1;
    s.currentArmor = s.armorSlots[1];
    s.supplySlots[1] = s.content().supplyTypes[1];
    s.supplySlots[2] = s.content().supplyTypes[2];
    s.supplySlot = 2;
    s.currentSupply = s.supplySlots[2];
    s.toolSlots[1] = s.content().toolTypes[1];
    s.toolSlots[2] = s.content().toolTypes[21];
    s.passwords[1] = 4321;
    s.toolSlots[2].description += "4321";
    s.toolSlot = 2;
    s.currentTool = s.toolSlots[2];
    s.selectedCategory = 3;
    // The sum, 34, is written out term by term. After the load the same 34 must be rebuilt from
    // the carried items, not read back as a stored number.
    s.load = 10 + 8 + 12 + 2 + 2;
    s.poison = 1;
    s.hitPoints = 41;
    s.level = 3;
    s.experience = 77;
    s.enemyTicks = 1234;
    s.changeLog[1] = ChangeRecord{1, kWeaponTaken, 2, 4, 0};
    s.changeLog[2] = ChangeRecord{2, kToolTaken, 1, 9, 0};
    s.changeLog[3] = ChangeRecord{9, kBodySearched, 5, 5, 1};
    s.changeLog[4] = ChangeRecord{1, kPasswordSolved, 3, 14, 0};
    // Slot 60 is far past the filled slots 1 to 4, so a sparse entry in the change log must also
    // survive.
    s.changeLog[60] = ChangeRecord{12, kLockOpened, 1, 2, 0};
    // Each menu call toggles its option off. The load must restore both as 1 and leave both menu
    // items unchecked.
    before.menu(MenuItem::GameMusic);
    before.menu(MenuItem::InstantInfo);
    s.playerX = 2;
    s.playerY = 7;
    save(before);
    // This fills s.saveLines from the running game. The copy is later compared line by line with
    // what the loaded game packs.
    packSaveLines(before.game);
    const auto savedLines = s.saveLines;

    Harness after(options());
    // Difficulty "3" and another name differ from the saved values, so any field the load fails to
    // overwrite shows up as a mismatch.
    newGame(after, "3", "别人");  // a different game runs when the save is loaded
    load(after);
    GameState& t = after.s;
    EXPECT_EQ(after.sounds().back(), "finish");
    EXPECT_EQ(t.playerName, "张=三\n队长");
    EXPECT_EQ(t.difficulty, -1);
    EXPECT_EQ(t.currentAreaIndex, 1);
    EXPECT_EQ(t.playerX, 2);
    EXPECT_EQ(t.playerY, 7);
    EXPECT_EQ(t.hitPoints, 41);
    EXPECT_EQ(t.poison, 1);
    EXPECT_EQ(t.level, 3);
    EXPECT_EQ(t.experience, 77);
    // maxHitPoints was never set before the save, so this value comes from what the load derives.
    EXPECT_EQ(t.maxHitPoints, 120);
    EXPECT_EQ(t.enemyTicks, 1234);
    EXPECT_EQ(t.load, 34) << "rebuilt from the carried items";
    EXPECT_EQ(t.weaponSlots[1].ammo, 37);
    EXPECT_EQ(t.weaponSlots[1].grade, 2);
    EXPECT_EQ(t.currentWeapon.name, "配剑");
    EXPECT_EQ(t.currentArmor.name, "铁甲");
    EXPECT_EQ(t.currentSupply.name, "A型弹夹");
    EXPECT_EQ(t.currentTool.description, "纸上写着一串数字:4321");
    EXPECT_EQ(t.passwords[1], 4321);
    EXPECT_EQ(after.prefs.musicOff, 1);
    EXPECT_EQ(after.prefs.instantInfoOff, 1);
    EXPECT_FALSE(after.platform.menuChecked(MenuItem::GameMusic));
    EXPECT_FALSE(after.platform.menuChecked(MenuItem::InstantInfo));
    // This matches changeLog[1], which records a weapon taken from (2,4) in area 1. The change is
    // replayed on load.
    EXPECT_EQ(t.currentArea.cell(2, 4).weaponType, 0) << "the pistol taken before the save stays taken";
    EXPECT_TRUE(after.platform.isEnabled(Control::ActionList));
    // Enemies are scaled with the loaded difficulty: a sentry of 30 has 20.
    EXPECT_EQ(t.areas[3].enemies[1].maxHitPoints, 20);
    packSaveLines(after.game);
    for (int i = 1; i <= kSaveLineCount; ++i) {
        if (i == 15) continue;  // the music: the save itself made "wait" the current music
        EXPECT_EQ(t.saveLines[i], savedLines[i]) << "line " << i;
    }
}

TEST_F(RoundTrip, ABodyLeftInAnAreaIsStillThereAfterTheLoad) {
    Harness before(options());
    newGame(before, "2", "A");
    // The wild man of the storeroom died at (4,4) and left his body there.
    before.s.changeLog[1] = ChangeRecord{9, kBodyLeft, 4, 4, 1};
    save(before);

    Harness after(options());
    load(after);
    // The body is placed only when area 9 is built, so the test enters that area first.
    enterArea(after.game, 9, 1, 10);
    const MapCell& body = after.s.currentArea.cell(4, 4);
    EXPECT_EQ(body.objectName, "野男的尸体");
    EXPECT_EQ(body.containerName, "尸体");
    EXPECT_EQ(body.toolType, 5) << "his metal card lies in the body";
    // An empty name means enemy slot 1 holds no enemy.
    EXPECT_EQ(after.s.currentArea.enemies[1].name, "") << "and he does not come back";
}

TEST_F(RoundTrip, ACompletedGameLoadsToItsEnding) {
    Harness before(options());
    newGame(before, "2", "A");
    before.s.gameCompleted = 1;
    before.s.currentChapter = 5;
    // A finished game is saved standing in the blank area at chapter 5.
    before.s.currentArea = before.s.blankArea;
    save(before);

    Harness after(options());
    newGame(after, "2", "B");
    after.key(kKeyF9);  // a paused game is replaced by the finished one, which has no pause
    ASSERT_TRUE(after.game.paused);
    load(after);
    EXPECT_FALSE(after.game.paused);
    EXPECT_FALSE(after.platform.menuChecked(MenuItem::PauseGame));
    EXPECT_EQ(after.said("music").back(), "gameover once");
    EXPECT_EQ(after.platform.infoTitle(), "游戏结束。");
    // rfind with position 0 tests for a prefix: the ending text must begin with the player's name
    // followed by the closing sentence.
    EXPECT_EQ(after.platform.infoText().rfind("A已经成功通过了Vaskelith目前版本的最后一关", 0), 0u);
    EXPECT_FALSE(after.platform.isEnabled(Control::ActionList));
    EXPECT_EQ(after.s.currentChapter, 5);
}

// The longest name the name box takes, of the characters a save line
// escapes, is saved and comes back whole.
TEST_F(RoundTrip, TheLongestNameComesBackWhole) {
    // The 3-byte UTF-8 "甲" plus kMaxNameBytes - 3 '=' characters gives exactly kMaxNameBytes
    // bytes, which the next line asserts.
    const std::string name = std::string(kMaxNameBytes - 3, '=') + "甲";
    ASSERT_EQ(name.size(), kMaxNameBytes);
    Harness before(options());
    newGame(before, "2", name);
    // This confirms the name box kept every byte before the save is tested.
    ASSERT_EQ(before.s.playerName, name);
    save(before);

    Harness after(options());
    newGame(after, "2", "B");
    load(after);
    EXPECT_EQ(after.sounds().back(), "finish") << after.messageLine();
    // The escaped form is longer than the name, yet the whole name comes back.
    EXPECT_EQ(after.s.playerName, name);
}
