// New game: the difficulty loop, the name, and the fresh start of chapter 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapters/chapter_life.h"
#include "chapters/new_game.h"
#include "shell/messages.h"
#include "tests/harness.h"
#include "world/state_json.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {
// Queues the answers of one new game: the difficulty box, the box that
// confirms it, the name box.
void answerNewGame(Harness& h, const std::string& difficulty, const std::string& name) {
    h.answer(difficulty);
    h.answer("ok");
    h.answer(name);
}
}  // namespace

// Each case pairs the digit typed with the stored difficulty, which is the digit minus two: "1"
// gives -1, "2" gives 0 and "3" gives 1. The same harness is never reused, so every case starts
// from the start screen.
TEST(NewGame, TheNumberTypedSetsTheDifficultyAndTheInfoGivesItBack) {
    struct Case {
        std::string typed;
        int difficulty;
    };
    for (const Case& c : {Case{"1", -1}, Case{"2", 0}, Case{"3", 1}}) {
        Harness h;
        answerNewGame(h, c.typed, "Q");
        h.menu(MenuItem::NewGame);
        EXPECT_EQ(h.s.difficulty, c.difficulty);
        // The confirming box repeats the digit as typed, not the stored value: typing "3" stores 1
        // but the box says 3.
        EXPECT_EQ(h.said("msgbox"), std::vector<std::string>{"本次游戏的难度为" + c.typed});
        // Clears the record so that the chapter info box is the only msgbox counted next.
        h.clear();
        h.menu(MenuItem::ChapterInfo);
        ASSERT_EQ(h.said("msgbox").size(), 1u);
        // rfind with position 0 checks only that the info text begins with the name and the typed
        // digit; the rest of the text is not compared.
        EXPECT_EQ(h.said("msgbox")[0].rfind("主人公：Q；游戏难度：" + c.typed + "。", 0), 0u);
    }
}

TEST(NewGame, AnythingButOneToThreeIsAskedAgain) {
    Harness h;
    // Each wrong entry uses up two queued answers: the difficulty box and the "ok" on its error
    // box. The entries cover out-of-range, negative, non-numeric, empty and decimal input.
    for (const char* wrong : {"4", "0", "-1", "abc", "", "2.5"}) {
        h.answer(wrong);
        h.answer("ok");
    }
    answerNewGame(h, "2", "Q");
    h.menu(MenuItem::NewGame);
    const std::vector<std::string> inputs = h.said("input");
    // Eight inputs are expected: six rejected difficulty prompts, the accepted one and the name
    // box. Error boxes are recorded as msgbox, not as input.
    ASSERT_EQ(inputs.size(), 8u);
    EXPECT_EQ(inputs[0], "(选择难度) 请输入游戏难度1:初级,2:中级,3:高级 -> 4");
    EXPECT_EQ(inputs[6], "(选择难度) 请输入游戏难度1:初级,2:中级,3:高级 -> 2");
    EXPECT_EQ(inputs[7], "请输入游戏者的姓名： -> Q");
    std::vector<std::string> boxes(6, "输入有误！");
    boxes.push_back("本次游戏的难度为2");
    EXPECT_EQ(h.said("msgbox"), boxes);
    // Every rejection plays "error" once, and the accepted difficulty plays nothing, so six sounds
    // match six wrong entries.
    EXPECT_EQ(h.sounds(), std::vector<std::string>(6, "error"));
    EXPECT_EQ(h.s.difficulty, 0);
}

// A new game chosen by mistake (Ctrl+N in the middle of play) can be left
// at either box, and an empty name or one too long to save gives it up too: the running game goes
// on exactly as it was, its difficulty and the player's name included.
TEST(NewGame, CancelOrAnEmptyNameLeavesTheRunningGameExactlyAsItWas) {
    struct Case {
        const char* what;
        std::vector<std::string> answers;
        std::vector<std::string> boxes;
        std::vector<std::string> sounds;
        std::string messageLine;
    };
    const Case cases[] = {
        {"difficulty box cancelled", {"cancel"}, {}, {}, "已取消"},
        {"wrong number, then cancelled", {"7", "ok", "cancel"}, {"输入有误！"}, {"error"}, "已取消"},
        {"name box cancelled", {"3", "ok", "cancel"}, {"本次游戏的难度为3"}, {}, "已取消"},
        {"name left empty", {"3", "ok", ""}, {"本次游戏的难度为3", "姓名不能为空！"}, {"error"}, "Q进入了走廊"},
        {"name too long to save",
         {"3", "ok", std::string(kMaxNameBytes + 1, 'a')},
         {"本次游戏的难度为3", "姓名太长！最多341个汉字或1024个字母。"},
         {"error"},
         "Q进入了走廊"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        // A first game at difficulty "1" with the name "Q" is what every case expects to survive:
        // difficulty -1 and the name "Q".
        answerNewGame(h, "1", "Q");
        h.menu(MenuItem::NewGame);
        // Leaves traces of play (a weapon, experience, a position, a message) so that any reset by
        // the abandoned new game would change the JSON snapshot.
        h.s.weaponSlots[1] = h.s.content().weaponTypes[2];
        h.s.experience = 30;
        h.s.playerX = 3;
        h.s.playerY = 9;
        showMessage(h.game, "Q进入了走廊");
        // The snapshot covers the state and the prefs together, so every field must match, not
        // just the few checked by name.
        const std::string before = stateToJson(h.s, h.prefs);
        h.clear();

        for (const std::string& a : c.answers) h.answer(a);
        h.menu(MenuItem::NewGame);
        EXPECT_EQ(h.said("msgbox"), c.boxes);
        EXPECT_EQ(h.sounds(), c.sounds);
        // No info window and no timer change show that chapter 1 was never started.
        EXPECT_TRUE(h.said("info").empty());
        EXPECT_TRUE(h.said("timer").empty());
        // A cancel replaces the message line with "已取消". A rejected name leaves "Q进入了走廊" in place,
        // because only a box is shown.
        EXPECT_EQ(h.messageLine(), c.messageLine);
        EXPECT_EQ(h.s.difficulty, -1);
        EXPECT_EQ(h.s.playerName, "Q");
        EXPECT_EQ(stateToJson(h.s, h.prefs), before);
    }
}

TEST(NewGame, ANewGameClearsTheRunningOneAndStartsChapterOne) {
    Harness h;
    answerNewGame(h, "2", "Q");
    h.menu(MenuItem::NewGame);
    // Play has left its traces.
    h.s.weaponSlots[1] = h.s.content().weaponTypes[3];
    h.s.currentWeapon = h.s.weaponSlots[1];
    h.s.supplySlots[1] = h.s.content().supplyTypes[1];
    h.s.armorSlots[1] = h.s.content().armorTypes[1];
    h.s.toolSlots[1] = h.s.content().toolTypes[2];
    h.s.changeLog[1] = ChangeRecord{2, 4, 1, 9, 0};
    h.s.passwords[1] = 5;
    h.s.level = 4;
    h.s.experience = 99;
    h.s.load = 40;
    h.s.hitPoints = 3;
    h.s.poison = 2;
    h.s.currentChapter = 3;
    h.s.currentAreaIndex = 9;
    h.s.currentArea = h.s.areas[9];
    h.s.playerX = 5;
    h.s.enemyTicks = 77;
    h.s.weaponTypeRounds[3] = 7;
    // Clears the first game's output so that only the second new game is judged.
    h.clear();

    answerNewGame(h, "3", "李四");
    h.menu(MenuItem::NewGame);
    EXPECT_EQ(h.s.weaponSlots[1].name, "");
    EXPECT_EQ(h.s.currentWeapon.name, "");
    EXPECT_EQ(h.s.supplySlots[1].name, "");
    EXPECT_EQ(h.s.armorSlots[1].name, "");
    EXPECT_EQ(h.s.toolSlots[1].name, "");
    EXPECT_TRUE(h.s.changeLog[1] == ChangeRecord{});
    EXPECT_EQ(h.s.passwords[1], 0);
    // A new game resets rounds to -1, not 0.
    EXPECT_EQ(h.s.weaponTypeRounds[3], -1) << "a dropped gun's rounds belong to the game given up";
    EXPECT_EQ(h.s.level, 1);
    EXPECT_EQ(h.s.experience, 0);
    EXPECT_EQ(h.s.experienceToNext, 40);
    EXPECT_EQ(h.s.maxHitPoints, 100);
    EXPECT_EQ(h.s.hitPoints, 100);
    EXPECT_EQ(h.s.maxLoad, 100);
    EXPECT_EQ(h.s.load, 0);
    EXPECT_EQ(h.s.poison, 0);
    EXPECT_EQ(h.s.enemyTicks, 0);
    EXPECT_EQ(h.s.playerName, "李四");
    EXPECT_EQ(h.s.difficulty, 1);
    EXPECT_EQ(h.s.currentChapter, 1);
    EXPECT_EQ(h.s.currentAreaIndex, 1);
    EXPECT_EQ(h.s.currentArea.name, "走廊");
    EXPECT_EQ(h.s.playerX, 2);
    EXPECT_EQ(h.s.playerY, 1);
    // Area 14's enemy is checked at the value it takes for difficulty 1, so enemies are rebuilt
    // for the new difficulty rather than kept from the old one.
    EXPECT_EQ(h.s.areas[14].enemies[1].maxHitPoints, 333) << "enemies scaled to the new difficulty";
    EXPECT_EQ(h.s.currentMusic, "js1");
    EXPECT_TRUE(h.platform.isEnabled(Control::ActionList));
    EXPECT_EQ(h.platform.timerInterval(Timer::Enemy), 500);
    EXPECT_EQ(h.platform.infoTitle(), "游戏开始");
    EXPECT_NE(h.platform.infoText().find("特种部队队长李四"), std::string::npos) << "the story has the new name";
}

// Pressing OK on an input box confirms the text it was opened with: the
// difficulty box offers "1", the name box nothing.
TEST(NewGame, OkOnTheBoxesConfirmsTheirInitialText) {
    Harness h;
    // A bare "ok" accepts the box's initial text, which is "1" for the difficulty box, so this
    // game runs at difficulty -1 until the name is refused.
    h.answer("ok");  // difficulty box, as offered
    h.answer("ok");  // the box that confirms it
    h.answer("ok");  // name box, left empty
    h.menu(MenuItem::NewGame);
    EXPECT_EQ(h.said("input"), (std::vector<std::string>{"(选择难度) 请输入游戏难度1:初级,2:中级,3:高级 -> 1",
                                                         "请输入游戏者的姓名： -> "}));
    EXPECT_EQ(h.said("msgbox"), (std::vector<std::string>{"本次游戏的难度为1", "姓名不能为空！"}));
    // The only sound comes from the empty name; the accepted default difficulty plays none.
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"error"});
}
