// Handlers never interleave: what arrives while one waits is held or dropped,
// never run inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/busy.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {
using Lines = std::vector<std::string>;

// A running chapter whose next step north is deadly: the step's handler
// waits 3000 ms inside gameLost while both clocks keep firing.
void setUpDeadlyStep(Harness& h) {
    AreaRecord& a = h.startInArea(5, 5, 1, 1, 2, 200, 0);
    TrapRecord& t = a.traps[1];
    t = h.s.content().trapTypes[3];  // acid, damage 80
    t.active = 1;
    t.x = 1;
    t.y = 2;
    h.s.hitPoints = 50;
    h.platform.setTimerInterval(Timer::Enemy, 500);
    h.advance(250);  // the enemy clock is mid-interval when the player dies
    h.clear();
}

long count(const Lines& lines, const std::string& line) { return std::count(lines.begin(), lines.end(), line); }
}  // namespace

TEST(Dispatcher, NothingRunsInsideTheWaitAfterALostGame) {
    Harness h;
    setUpDeadlyStep(h);
    const int ticksBefore = h.s.enemyTicks;
    int ticksDuringWait = -1;
    Lines timersDuringWait;
    h.platform.afterWait = [&](int) {
        // 3000 ms have passed on the clock: the player clock came due 15
        // times and the enemy clock 6 times, all while the handler waits.
        ticksDuringWait = h.s.enemyTicks;
        timersDuringWait = h.said("timer");
        // Events the window receives meanwhile. With nothing in hand, Space
        // and "c" would each play "empty"; the music switch would play
        // "button" and turn the music off.
        h.dispatcher.actionKeyDown(kKeySpace, kNoModifier);
        h.dispatcher.actionCharacter(U'c');
        h.menu(MenuItem::GameMusic);
    };

    h.key(kKeyUp);

    EXPECT_EQ(h.platform.now(), 3250);
    EXPECT_EQ(ticksDuringWait, ticksBefore) << "an enemy tick ran inside the wait";
    EXPECT_EQ(timersDuringWait, Lines{"player 200"}) << "the player clock's tick ran inside the wait";
    EXPECT_LE(h.s.enemyTicks, ticksBefore + 1) << "held enemy ticks are delivered once, not queued";
    EXPECT_EQ(h.sounds(), (Lines{"step2", "acid", "die0"}));
    EXPECT_EQ(h.prefs.musicOff, 0);
    EXPECT_TRUE(h.platform.menuChecked(MenuItem::GameMusic));
    // The held player tick is delivered once, after the info window.
    const Lines timers = h.said("timer");
    EXPECT_EQ(timers, (Lines{"player 200", "player stop"}));
    const std::string text = h.platform.transcriptText();
    EXPECT_LT(text.find("info 游戏失败！"), text.find("timer player stop"));
    EXPECT_EQ(count(h.said("menu"), "游戏音乐(&M)"), 1) << "the menu choice reached the window";

    // A lost game leaves the enemy clock ticking over the empty area.
    EXPECT_EQ(h.platform.timerInterval(Timer::Enemy), 500);
    EXPECT_EQ(h.platform.timerInterval(Timer::Player), 0);
}

// A handler that restarts a clock after its wait (as a chapter start after
// the end of a chapter does) discards the tick held during the wait.
TEST(Dispatcher, AClockRestartedByTheWaitingHandlerDropsItsHeldTick) {
    Harness h;
    setUpDeadlyStep(h);
    h.platform.afterWait = [&](int) { startBusy(h.game, 500); };
    h.key(kKeyUp);
    EXPECT_EQ(h.said("timer"), (Lines{"player 200", "player 500"}));
    EXPECT_EQ(h.s.playerBusy, 1);
    h.advance(499);
    EXPECT_EQ(h.s.playerBusy, 1);
    h.advance(1);
    EXPECT_EQ(h.s.playerBusy, 0);
}
