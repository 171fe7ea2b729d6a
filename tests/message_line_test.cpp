// The message line never leaves the player with nothing to hear: coming back
// to the main window it speaks again, operations that end in a dialog tell
// their outcome in words, and when no game runs it says how to begin one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "shell/messages.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;
namespace fs = std::filesystem;

namespace {
using Lines = std::vector<std::string>;
const std::string kHowToBegin = "新游戏请按Ctrl+N，继续游戏请按Ctrl+C。";

long count(const Lines& lines, const std::string& line) { return std::count(lines.begin(), lines.end(), line); }

}  // namespace

TEST(ComingBack, EveryWindowThatTookTheKeyboardLeavesTheMessageToBeSaidAgain) {
    const std::pair<const char*, std::function<void(Harness&)>> ways[] = {
        {"about box", [](Harness& h) { h.menu(MenuItem::About); }},
        {"exit query cancelled",
         [](Harness& h) {
             h.answer("cancel");
             h.menu(MenuItem::ExitGame);
         }},
        {"sound test",
         [](Harness& h) {
             h.menu(MenuItem::SoundTest);
             h.platform.closeSoundTestWindow();
         }},
        {"info window",
         [](Harness& h) {
             h.menu(MenuItem::Guide);  // no viewer here: the info window shows the text
             EXPECT_TRUE(h.platform.infoWindowOpen());
             EXPECT_EQ(h.messageLine(), "<0 items>") << "leaving the window empties the list";
             h.platform.closeInfoWindow();
         }},
    };
    for (const auto& [what, leaveAndComeBack] : ways) {
        SCOPED_TRACE(what);
        HeadlessPlatform::Options noViewer;
        noViewer.desktopViewer = false;
        Harness h(noViewer);
        h.startInArea(5, 5, 1, 1);
        showMessage(h.game, "北：1步远有哨兵;");
        h.clear();
        leaveAndComeBack(h);
        EXPECT_EQ(h.messageLine(), "北：1步远有哨兵;");
        EXPECT_EQ(h.messages(), Lines{"北：1步远有哨兵;"}) << "said again, once";
        EXPECT_TRUE(h.platform.mainWindowActive());
    }
}

TEST(ComingBack, AtStartUpAndAfterALostGameTheListSaysHowToBegin) {
    Harness h;
    EXPECT_EQ(h.messageLine(), "游戏开始。" + kHowToBegin);
    h.menu(MenuItem::About);
    EXPECT_EQ(h.messageLine(), "游戏开始。" + kHowToBegin);

    AreaRecord& a = h.startInArea(5, 5, 1, 1, 2, 200, 0);
    a.traps[1] = h.s.content().trapTypes[3];  // acid, damage 80
    a.traps[1].active = 1;
    a.traps[1].x = 1;
    a.traps[1].y = 2;
    h.s.hitPoints = 50;
    showMessage(h.game, "东：");
    h.clear();
    h.key(kKeyUp);
    // The cause is said at once, before anything else of the lost game.
    const Lines transcript = h.platform.transcript();
    const auto death = std::find(transcript.begin(), transcript.end(), "0 sound die0");
    ASSERT_NE(death, transcript.end());
    ASSERT_NE(death + 1, transcript.end());
    EXPECT_EQ(*(death + 1), "0 message A不幸丧身于硫酸池！游戏失败了！");
    EXPECT_EQ(count(h.messages(), "东："), 0) << "the old message is not said again";
    EXPECT_EQ(h.messageLine(), "<0 items>") << "the info window has the keyboard";

    h.platform.closeInfoWindow();
    EXPECT_EQ(h.messageLine(), kHowToBegin);
}

TEST(Outcomes, ASaveALoadAndACancelAreToldInWords) {
    const fs::path dir = scratchDirectory("line");
    HeadlessPlatform::Options options;
    options.userDataDirectory = dir / "data";
    options.userConfigDirectory = dir / "config";
    Harness h(options);
    h.answer("1");
    h.answer("ok");
    h.answer("小李");
    h.menu(MenuItem::NewGame);
    h.platform.closeInfoWindow();
    EXPECT_EQ(h.messageLine(), "第1章：寄生前奏") << "back from the story";
    // The words of these outcomes do not depend on the instant-information
    // setting: after a file dialog they are all the player would have.
    h.prefs.instantInfoOff = 1;

    struct Step {
        const char* what;
        MenuItem item;
        std::string answer;  // "" when no dialog opens
        Lines messages;
        Lines sounds;
    };
    const std::string file = (dir / "小李存档.scfg").string();
    const Step steps[] = {
        {"save as", MenuItem::SaveGameAs, "file " + file, {"游戏已保存：小李存档"}, {"save"}},
        {"save to the same file", MenuItem::SaveGame, "", {"游戏已保存：小李存档"}, {"save"}},
        {"save as cancelled", MenuItem::SaveGameAs, "cancel", {"已取消"}, {}},
        {"load cancelled", MenuItem::ContinueGame, "cancel", {"已取消"}, {}},
        // A load also says where the game goes on, as "z" does.
        {"load", MenuItem::ContinueGame, "file " + file, {"游戏已读取", "走廊：X2；Y1；"}, {"finish"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        h.clear();
        if (!step.answer.empty()) h.answer(step.answer);
        h.menu(step.item);
        EXPECT_EQ(h.messages(), step.messages);
        EXPECT_EQ(h.messageLine(), step.messages.back());
        EXPECT_EQ(h.sounds(), step.sounds);
        EXPECT_TRUE(h.platform.mainWindowActive());
    }
    EXPECT_EQ(h.s.playerName, "小李");
    EXPECT_TRUE(h.platform.isEnabled(Control::ActionList));
    fs::remove_all(dir);
}
