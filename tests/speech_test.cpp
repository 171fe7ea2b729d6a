// Direct speech (F10 or 设置 > 语音朗读): every message also goes to the
// system's speech service, here the headless platform's stand-in, which
// writes "speak TEXT" where the service would say it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/menu_table.h"
#include "shell/messages.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;
namespace fs = std::filesystem;

namespace {
using Lines = std::vector<std::string>;

// Points the configuration at scratchDirectory("speech") and sets whether the headless platform
// offers a speech service; tests pass false to see how the game copes without one.
HeadlessPlatform::Options scratchOptions(bool serviceThere = true) {
    HeadlessPlatform::Options options = configIn(scratchDirectory("speech"));
    options.speechService = serviceThere;
    return options;
}

// The speech and message lines in the order they came.
Lines heard(const Harness& h) {
    Lines out;
    for (const std::string& line : h.platform.transcript()) {
        // Drops each transcript line's prefix up to the first space. A line with no space gives
        // npos + 1 = 0 and is kept whole. rfind(x, 0) == 0 is a starts-with test.
        const std::string rest = line.substr(line.find(' ') + 1);
        if (rest.rfind("speak ", 0) == 0 || rest.rfind("speech ", 0) == 0 || rest.rfind("message ", 0) == 0)
            out.push_back(rest);
    }
    return out;
}
}  // namespace

TEST(Speech, OffByDefaultAndNothingIsSpoken) {
    Harness h(scratchOptions());
    h.startInArea(5, 5, 3, 3);
    // These keys are pressed before checking, so any speech they set off would appear in the
    // transcript.
    h.key(kKeyUp, kCtrl);
    h.key(kKeyEnd);
    EXPECT_FALSE(h.platform.menuChecked(MenuItem::DirectSpeech));
    EXPECT_EQ(h.said("speak"), Lines{});
    EXPECT_EQ(h.said("speech"), Lines{});
}

TEST(Speech, EveryMessageAndRecallIsSpokenUntilTurnedOff) {
    Harness h(scratchOptions());
    h.startInArea(5, 5, 3, 3);
    // F10 toggles speech on; the confirmation is spoken and also shown as a message.
    h.key(kKeyF10);
    EXPECT_EQ(heard(h), (Lines{"speak 语音朗读已打开", "message 语音朗读已打开"})) << "said once by each";
    EXPECT_TRUE(h.platform.menuChecked(MenuItem::DirectSpeech));

    h.clear();
    showMessage(h.game, "第一句");
    showMessage(h.game, "第二句");
    // PageUp steps back to 第一句, which is spoken and shown again as the third pair.
    h.key(kKeyPageUp);
    h.s.infoTitle = "标题";
    h.s.infoText = "正文";
    showInfoWindow(h.game);
    // The info window is spoken as title and text joined by 。 and adds no message line.
    EXPECT_EQ(heard(h), (Lines{"speak 第一句", "message 第一句", "speak 第二句", "message 第二句", "speak 第一句",
                               "message 第一句", "speak 标题。正文"}));
    h.platform.closeInfoWindow();

    h.clear();
    h.menu(MenuItem::DirectSpeech);
    // Speech is ended before the off notice, so that notice is shown but not spoken.
    EXPECT_EQ(heard(h), (Lines{"speech end", "message 语音朗读已关闭"}));
    h.clear();
    showMessage(h.game, "第三句");
    EXPECT_EQ(h.said("speak"), Lines{});
}

TEST(Speech, AMissingServiceIsToldAndTheGameGoesOn) {
    Harness h(scratchOptions(false));
    h.startInArea(5, 5, 3, 3);
    h.key(kKeyF10);
    // Without a service, F10 reports the missing service and leaves both the menu check and the
    // saved preference off.
    EXPECT_EQ(h.messageLine(), builtInTexts()[Text::SpeechServiceMissing] + "，语音朗读没有打开。");
    EXPECT_FALSE(h.platform.menuChecked(MenuItem::DirectSpeech));
    EXPECT_FALSE(h.game.prefs.speechOn);
    h.clear();
    h.key(kKeyUp);
    EXPECT_EQ(h.s.playerY, 4) << "the game goes on";
    EXPECT_EQ(h.said("speech"), Lines{}) << "and does not try again by itself";
}

// Speech left on in the settings file connects with the first message; a
// service that is gone by then turns it off and says so with that message.
TEST(Speech, OnFromTheSettingsFileConnectsAtTheFirstMessage) {
    for (const bool serviceThere : {true, false}) {
        SCOPED_TRACE(serviceThere ? "service there" : "service missing");
        HeadlessPlatform::Options options = scratchOptions(serviceThere);
        // settings.ini is written before the session is created, so speech=on is in place when the
        // game starts.
        std::ofstream(options.userConfigDirectory / "settings.ini") << "speech=on\n";
        HeadlessSession session(options);
        const std::string start = "游戏开始。新游戏请按Ctrl+N，继续游戏请按Ctrl+C。";
        const Lines items = session.platform.listItems(Control::ActionList);
        // The start message is the only item in the action list; with no service, the failure
        // notice is appended to it in brackets rather than added as a second line.
        ASSERT_EQ(items.size(), 1u);
        if (serviceThere) {
            EXPECT_EQ(items.front(), start);
            EXPECT_TRUE(session.platform.menuChecked(MenuItem::DirectSpeech));
        } else {
            EXPECT_EQ(items.front(), start + "（" + builtInTexts()[Text::SpeechServiceMissing] + "，语音朗读已关闭）");
            EXPECT_FALSE(session.platform.menuChecked(MenuItem::DirectSpeech));
        }
        EXPECT_EQ(session.game.prefs.speechOn, serviceThere);
    }
}
