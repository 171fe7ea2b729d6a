// The message history: the latest messages read again on the message line
// with End, PageUp, PageDown and Home (or the items of the 消息 menu).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/menu_table.h"
#include "shell/messages.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {
using Lines = std::vector<std::string>;

void showNumbered(Harness& h, int from, int to) {
    for (int i = from; i <= to; ++i) showMessage(h.game, "消息" + std::to_string(i));
}
}  // namespace

TEST(MessageHistory, KeysStepThroughTheMessagesAndNameTheEnds) {
    Harness h;
    h.startInArea(5, 5, 3, 3);
    h.game.messageHistory.clear();
    showNumbered(h, 1, 4);
    struct Step {
        int key;
        const char* heard;
    };
    // From the newest: back to the oldest and past it, then forward to the
    // newest and past it; End and Home jump to the ends.
    const Step steps[] = {
        {kKeyEnd, "消息4"},
        {kKeyPageUp, "消息3"},
        {kKeyPageUp, "消息2"},
        {kKeyPageUp, "最早一条：消息1"},
        {kKeyPageUp, "最早一条：消息1"},
        {kKeyPageDown, "消息2"},
        {kKeyPageDown, "消息3"},
        {kKeyPageDown, "最新一条：消息4"},
        {kKeyPageDown, "最新一条：消息4"},
        {kKeyHome, "最早一条：消息1"},
        {kKeyPageDown, "消息2"},
        {kKeyEnd, "消息4"},
        {kKeyPageUp, "消息3"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(keyName(step.key));
        h.key(step.key);
        EXPECT_EQ(h.messageLine(), step.heard);
    }
    // Nothing read again is kept again: the history is what was shown.
    EXPECT_EQ(h.game.messageHistory, (std::deque<std::string>{"消息1", "消息2", "消息3", "消息4"}));
    EXPECT_TRUE(h.sounds().empty());

    // A new message is the newest, and stepping starts from it again.
    showMessage(h.game, "消息5");
    h.key(kKeyPageUp);
    EXPECT_EQ(h.messageLine(), "消息4");
}

TEST(MessageHistory, KeepsTheLatestHundredAndAnswersWhenEmpty) {
    Harness h;
    h.startInArea(5, 5, 3, 3);
    h.game.messageHistory.clear();
    h.key(kKeyEnd);
    EXPECT_EQ(h.messageLine(), "还没有消息。");
    h.key(kKeyPageUp);
    EXPECT_EQ(h.messageLine(), "还没有消息。");
    EXPECT_TRUE(h.game.messageHistory.empty());

    showNumbered(h, 1, 130);
    EXPECT_EQ(h.game.messageHistory.size(), kMessageHistoryLength);
    h.key(kKeyHome);
    EXPECT_EQ(h.messageLine(), "最早一条：消息31");
    h.key(kKeyEnd);
    EXPECT_EQ(h.messageLine(), "消息130");
}

// The messages of the game itself are kept as shown, whatever shows them,
// and the message line said again on coming back to the window is no new
// message.
TEST(MessageHistory, HoldsTheGamesOwnMessagesOnce) {
    Harness h;
    h.startInArea(5, 5, 3, 3);
    h.key(kKeyUp, kCtrl);  // look north: a report, and the steps to the wall
    h.character(U'a');     // the status
    const std::string status = h.messageLine();
    h.menu(MenuItem::About);  // takes the window and gives it back
    ASSERT_EQ(h.messageLine(), status);
    ASSERT_GE(h.game.messageHistory.size(), 3u);
    EXPECT_EQ(h.game.messageHistory.back(), status);
    EXPECT_EQ(h.game.messageHistory[h.game.messageHistory.size() - 2], "2步到墙");
    EXPECT_EQ(h.game.messageHistory[h.game.messageHistory.size() - 3].rfind("北：", 0), 0u);
    h.key(kKeyPageUp);
    EXPECT_EQ(h.messageLine(), "2步到墙");
    h.key(kKeyPageUp);
    EXPECT_EQ(h.messageLine().rfind("北：", 0), 0u) << h.messageLine();
}

// The history works while the player is busy and while the game is lost or
// not begun: only the action list must take keys.
TEST(MessageHistory, AnswersWhileBusy) {
    Harness h;
    h.startInArea(5, 5, 3, 3);
    showMessage(h.game, "刚才的消息");
    h.key(kKeyUp);
    ASSERT_EQ(h.s.playerBusy, 1);
    h.key(kKeyEnd);
    EXPECT_EQ(h.messageLine(), "刚才的消息");
}
