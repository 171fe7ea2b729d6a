// The shell: start-up, busy time, the message line, settings and menus.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/files.h"
#include "platform/platform.h"
#include "shell/busy.h"
#include "shell/messages.h"
#include "sound/sound.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;
namespace fs = std::filesystem;

// The dispatcher is attached before the main window is created, so the transcript records the
// start-up steps in the order checked below: the caption, then the disabled list, the start
// jingle, the hidden test-game menu and the message.
TEST(StartUp, MainWindowComesUpQuietAndLocked) {
    HeadlessPlatform platform;
    Game game(platform);
    Dispatcher dispatcher(game);
    platform.attach(&dispatcher);
    platform.createMainWindow();

    EXPECT_EQ(platform.caption(Control::MainWindow), "Vaskelith");
    EXPECT_EQ(game.s.chapterCount, 4);
    EXPECT_FALSE(platform.isEnabled(Control::ActionList));
    EXPECT_FALSE(platform.menuVisible(MenuItem::TestGame));
    EXPECT_TRUE(platform.menuChecked(MenuItem::GameMusic));
    EXPECT_TRUE(platform.menuChecked(MenuItem::InstantInfo));
    EXPECT_EQ(platform.transcriptText(),
              "0 caption mainwindow Vaskelith\n"
              "0 disable actionlist\n"
              "0 music gamebegin once\n"
              "0 hide 测试游戏\n"
              "0 message 游戏开始。新游戏请按Ctrl+N，继续游戏请按Ctrl+C。\n");
    // The start jingle leaves the current music empty, the same way a jingle keeps the current
    // music in the jingle test further down.
    EXPECT_EQ(game.s.currentMusic, "");
    // The list says how to begin, with the menu's own keys.
    EXPECT_EQ(platform.listItems(Control::ActionList),
              std::vector<std::string>{"游戏开始。新游戏请按Ctrl+N，继续游戏请按Ctrl+C。"});
    EXPECT_EQ(platform.listCurrent(Control::ActionList), 0);

    // A disabled action list takes no keys at all.
    platform.pressKey(kKeyUp, kNoModifier);
    platform.typeCharacter(U'a');
    EXPECT_EQ(platform.transcript().size(), 7u);
}

// Each case fits ms scaled by (100 - speed) percent, with the fraction dropped, then raised to at
// least 55: 200 at speed 20 gives 160, 57 at speed 1 gives 56.43 and so 56, and 50 at speed 40
// gives 30, which is lifted to 55. The 55 and 56 cases at speed 0 bracket the floor.
TEST(BusyTime, ShortenedBySpeedAndNeverBelow55) {
    struct Case {
        int ms, speed, expected;
    };
    const Case cases[] = {{200, 0, 200}, {200, 20, 160}, {50, 0, 55}, {50, 40, 55},
                          {57, 1, 56},   {55, 0, 55},    {56, 0, 56}};
    for (const Case& c : cases) {
        // A fresh harness for each case keeps the speed, the busy flag and the timer from carrying
        // over between cases.
        Harness h;
        h.s.speed = c.speed;
        startBusy(h.game, c.ms);
        EXPECT_EQ(h.platform.timerInterval(Timer::Player), c.expected) << c.ms << " ms at speed " << c.speed;
        EXPECT_EQ(h.s.playerBusy, 1);
    }
}

// The timeline runs as follows: start 200 ms at 0, restart with 300 at 100 so the end moves to
// 400, and still busy at 350 although the first end at 200 has passed. The flag is clear at 400,
// and 1000 ms more adds no further timer entries.
TEST(BusyTime, PlayerClockFiresOncePerStartAndRestartReplacesInterval) {
    Harness h;
    startBusy(h.game, 200);
    h.advance(100);
    startBusy(h.game, 300);  // replaces the running interval
    h.advance(250);
    EXPECT_EQ(h.s.playerBusy, 1) << "the first interval must not fire after the restart";
    h.advance(50);
    EXPECT_EQ(h.s.playerBusy, 0);
    EXPECT_EQ(h.platform.timerInterval(Timer::Player), 0);
    h.advance(1000);
    EXPECT_EQ(h.said("timer"), (std::vector<std::string>{"player 200", "player 300", "player stop"}));
}

// The message line is a one-item list, so each new message replaces the old one and is the
// selected item.
TEST(MessageLine, HoldsOnlyTheLastMessageSelected) {
    Harness h;
    showMessage(h.game, "第一");
    showMessage(h.game, "第二");
    EXPECT_EQ(h.platform.listItems(Control::ActionList), std::vector<std::string>{"第二"});
    EXPECT_EQ(h.platform.listCurrent(Control::ActionList), 0);
}

// With instantInfoOff set, showActionMessage adds nothing, so only the message shown before the
// switch remains.
TEST(MessageLine, ActionMessagesFollowTheInstantInformationSetting) {
    Harness h;
    showActionMessage(h.game, "得到了");
    h.prefs.instantInfoOff = 1;
    showActionMessage(h.game, "不该出现");
    EXPECT_EQ(h.messages(), std::vector<std::string>{"得到了"});
}

TEST(MessageLine, AnotherWindowTakingTheFocusEmptiesIt) {
    Harness h;
    showMessage(h.game, "你好");
    h.s.infoTitle = "标题";
    h.s.infoText = "正文";
    h.platform.advance(0);
    // The info fields are filled and due work is run first, so the About box opens as it does in
    // play, and the main window losing focus is what empties the list.
    h.dispatcher.menuChosen(MenuItem::About);  // a modal box deactivates the main window
    EXPECT_TRUE(h.platform.listItems(Control::ActionList).empty());
}

TEST(Settings, SwitchesOnAtStartTwiceReturnToTheStart) {
    // The member pointers let one loop check all three switches: each is on at start (preference
    // 0, item checked), each choice flips it, and each flip plays the button sound.
    const std::pair<MenuItem, int Preferences::*> switches[] = {
        {MenuItem::InstantInfo, &Preferences::instantInfoOff},
        {MenuItem::HitPointReport, &Preferences::hitPointReportOff},
        {MenuItem::ExitsOnEntry, &Preferences::exitsOnEntryOff},
    };
    for (const auto& [item, off] : switches) {
        Harness h;
        EXPECT_EQ(h.prefs.*off, 0);
        EXPECT_TRUE(h.platform.menuChecked(item)) << "on at start";
        h.menu(item);
        EXPECT_EQ(h.prefs.*off, 1);
        EXPECT_FALSE(h.platform.menuChecked(item));
        h.menu(item);
        EXPECT_EQ(h.prefs.*off, 0);
        EXPECT_TRUE(h.platform.menuChecked(item));
        EXPECT_EQ(h.sounds(), (std::vector<std::string>{"button", "button"}));
    }
}

// Turning music off stops the loop. A later playMusic still records the name as current but plays
// nothing, and turning music on again starts whatever is current then, not what was playing
// before.
TEST(Settings, MusicOffRemembersTheChoiceAndOnRestartsIt) {
    Harness h;
    playMusic(h.game, "js1");
    h.menu(MenuItem::GameMusic);  // off
    EXPECT_EQ(h.prefs.musicOff, 1);
    playMusic(h.game, "woods");  // entering an area while music is off
    EXPECT_EQ(h.s.currentMusic, "woods");
    h.menu(MenuItem::GameMusic);  // on again: the new area's music starts
    EXPECT_EQ(h.said("music"), (std::vector<std::string>{"js1 loop", "stop", "woods loop"}));
    EXPECT_EQ(h.sounds(), (std::vector<std::string>{"button", "button"}));
}

// The music name becomes a path: one that would leave the music folder is
// refused and the music playing goes on; the empty name is silence.
TEST(Music, OnlyPlainNamesArePlayed) {
    struct Case {
        std::string name;
        std::vector<std::string> heard;
        std::string current;
    };
    // Each case starts with js1 playing and a cleared record. A plain name loops, and the empty
    // name stops and clears the current music. A name containing a parent step, a slash or a
    // backslash is refused: nothing is heard and js1 stays current.
    const Case cases[] = {
        {"js2", {"js2 loop"}, "js2"}, {"", {"stop"}, ""}, {"../../etc/passwd", {}, "js1"},
        {"sub/js2", {}, "js1"},       {"..", {}, "js1"},  {"a\\b", {}, "js1"},
    };
    for (const Case& c : cases) {
        Harness h;
        playMusic(h.game, "js1");
        h.clear();
        playMusic(h.game, c.name);
        EXPECT_EQ(h.said("music"), c.heard) << c.name;
        EXPECT_EQ(h.s.currentMusic, c.current) << c.name;
    }
}

// A jingle plays once even with music off and does not replace the current music, so the area
// music can resume afterwards.
TEST(Settings, JinglesPlayEvenWithMusicOffAndKeepTheCurrentMusic) {
    Harness h;
    playMusic(h.game, "js1");
    h.prefs.musicOff = 1;
    playJingle(h.game, "gamefail");
    EXPECT_EQ(h.said("music").back(), "gamefail once");
    EXPECT_EQ(h.s.currentMusic, "js1");
}

TEST(Sounds, EffectsComeFromTheSoundsFolderOfTheRunDirectory) {
    HeadlessPlatform::Options options;
    options.runDirectory = "/opt/vaskelith";
    Harness h(options);
    playSound(h.game, "check");
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"check"});
}

// answer queues the reply for the next message box. Closing the window and the ExitGame menu both
// ask the same question. Cancel leaves the window and the game state as they were, and only ok
// destroys the window.
TEST(Closing, CancelKeepsTheGameAndOkEndsIt) {
    Harness h;
    h.s.hitPoints = 77;
    h.answer("cancel");
    h.platform.requestClose();
    EXPECT_FALSE(h.platform.mainWindowDestroyed());
    EXPECT_EQ(h.s.hitPoints, 77);
    EXPECT_EQ(h.said("msgbox"), std::vector<std::string>{"确定要退出游戏？ -> cancel"});

    h.answer("cancel");
    h.menu(MenuItem::ExitGame);
    EXPECT_FALSE(h.platform.mainWindowDestroyed());
    h.answer("ok");
    h.menu(MenuItem::ExitGame);
    EXPECT_TRUE(h.platform.mainWindowDestroyed());
}

// With no desktop viewer, opening a help page falls back to the info window. That window holds the
// whole file text with focus in its edit control, and the title and the en/ subfolder follow the
// language.
TEST(Help, WithoutAViewerTheInfoWindowShowsTheText) {
    // The English pages lie in en/ beside the Chinese.
    struct Page {
        Language language;
        MenuItem item;
        const char* file;
        const char* title;
    };
    const Page pages[] = {
        {Language::Chinese, MenuItem::Instructions, "readme.txt", "使用说明"},
        {Language::Chinese, MenuItem::Guide, "guide.txt", "游戏攻略"},
        {Language::English, MenuItem::Instructions, "en/readme.txt", "Instructions"},
        {Language::English, MenuItem::Guide, "en/guide.txt", "Guide"},
    };
    for (const Page& page : pages) {
        HeadlessPlatform::Options options;
        options.desktopViewer = false;
        options.language = page.language;
        Harness h(options);
        h.menu(page.item);
        EXPECT_EQ(h.said("open"), std::vector<std::string>{std::string(page.file) + " -> no viewer"});
        ASSERT_TRUE(h.platform.infoWindowOpen()) << page.file;
        EXPECT_EQ(h.platform.infoTitle(), page.title);
        // The expected text is read from the source tree's data/help, so these pages must exist
        // there for the test to pass.
        const std::optional<std::string> onDisk =
            readWholeFile(fs::path(VASKELITH_SOURCE_DIR) / "data/help" / page.file);
        ASSERT_TRUE(onDisk.has_value()) << page.file;
        EXPECT_EQ(h.platform.infoText(), *onDisk) << "the whole text, as the viewer would show it";
        EXPECT_EQ(h.platform.focus(), Control::InfoEdit);
    }
}

// With the default options a viewer exists, so the pages are handed to it by plain name and the
// info window stays closed.
TEST(Help, FilesOpenFromTheRunDirectoryAndAboutNamesTheGame) {
    Harness h;
    h.menu(MenuItem::Instructions);
    h.menu(MenuItem::Guide);
    h.menu(MenuItem::About);
    EXPECT_EQ(h.said("open"), (std::vector<std::string>{"readme.txt", "guide.txt"}));
    EXPECT_FALSE(h.platform.infoWindowOpen()) << "the viewer shows them";
    const std::vector<std::string> boxes = h.said("msgbox");
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 is a starts-with test, and the doubled backslash means the box text
    // carries a literal backslash-n, not a newline.
    EXPECT_EQ(boxes[0].rfind("(关于) 游戏名称：Vaskelith\\n游戏版本：3.1\\n", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find("祝您玩得愉快！"), std::string::npos);
}

// The list has the instruction line at index 0 followed by 26 cues. Space on index 0 plays
// nothing, and Ctrl or Shift with space plays nothing, so only three sounds are heard. From index
// 1, 24 downs reach index 25, and 30 more downs stop at the last index, 26, without wrapping.
TEST(SoundTestWindow, ListsTheCuesAndPlaysTheSelectedOne) {
    Harness h;
    h.menu(MenuItem::SoundTest);
    EXPECT_FALSE(h.platform.isEnabled(Control::MainWindow));
    const std::vector<std::string> items = h.platform.listItems(Control::SoundTestList);
    ASSERT_EQ(items.size(), 27u);
    EXPECT_EQ(items[0], "按上下光标选择某音效,按空格键试听。");
    EXPECT_EQ(items[25], "读取保存等待");
    EXPECT_EQ(items[26], "体力不足三分之一的心跳");
    EXPECT_EQ(h.platform.focus(), Control::SoundTestList);

    h.key(kKeySpace);  // the instruction line plays nothing
    h.key(kKeyDown);
    h.key(kKeySpace);
    h.key(kKeySpace, kCtrl);
    h.key(kKeySpace, kShift);
    for (int i = 0; i < 24; ++i) h.key(kKeyDown);
    h.key(kKeySpace);  // item 25: the effect, not the music of that name
    for (int i = 0; i < 30; ++i) h.key(kKeyDown);
    h.key(kKeySpace);
    EXPECT_EQ(h.sounds(), (std::vector<std::string>{"step10", "wait", "heartbeat"}));

    h.platform.closeSoundTestWindow();
    EXPECT_TRUE(h.platform.isEnabled(Control::MainWindow));
    EXPECT_EQ(h.platform.focus(), Control::ActionList);

    h.menu(MenuItem::SoundTest);  // a second opening shows the same list
    EXPECT_EQ(h.platform.listItems(Control::SoundTestList), items);
}

// EXPECT_EXIT runs the block in a child process. The endless inputBox loop must end there with
// exit code 3 and this reason, because no answers were queued.
TEST(Headless, ADialogLoopWithNoAnswersEndsTheRunInsteadOfHanging) {
    // A rule that asks until it gets an answer it likes must not spin for
    // ever in a script that queued nothing: it stops with a reason.
    EXPECT_EXIT(
        {
            Harness h;
            for (;;) h.platform.inputBox("请输入密码", "", "", true);
        },
        ::testing::ExitedWithCode(3), "script stalled: a dialog keeps asking");
}
