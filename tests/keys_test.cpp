// The key map of the action list: which key reaches which command, and the
// guards applied before a command runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {
constexpr int kAlt = kOtherModifiers;  // Alt and Ctrl+Shift reach the game as this
constexpr int kKeyA = 65;
using Sounds = std::vector<std::string>;
}  // namespace

// Movement keys observed through what they did: where the player ended up
// and whether the busy time started.
TEST(KeyMap, MovementKeysReachWalkAndJumpOnlyWithTheirModifier) {
    struct Case {
        int key, modifiers;
        int x, y;  // where the player stands afterwards, from (5, 5)
        bool busy;
    };
    const Case cases[] = {
        {kKeyUp, kNoModifier, 5, 6, true},    {kKeyDown, kNoModifier, 5, 4, true}, {kKeyLeft, kNoModifier, 4, 5, true},
        {kKeyRight, kNoModifier, 6, 5, true}, {kKeyUp, kShift, 5, 7, true},        {kKeyDown, kShift, 5, 3, true},
        {kKeyLeft, kShift, 3, 5, true},       {kKeyRight, kShift, 7, 5, true},     {kKeyUp, kCtrl, 5, 5, false},
        {kKeyDown, kCtrl, 5, 5, false},       {kKeyLeft, kCtrl, 5, 5, false},      {kKeyRight, kCtrl, 5, 5, false},
        {kKeyUp, kAlt, 5, 5, false},          {kKeyRight, kAlt, 5, 5, false},      {kKeyA, kNoModifier, 5, 5, false},
    };
    for (const Case& c : cases) {
        Harness h;
        h.startInArea(9, 9, 5, 5);
        h.key(c.key, c.modifiers);
        SCOPED_TRACE("key " + std::to_string(c.key) + " modifiers " + std::to_string(c.modifiers));
        EXPECT_EQ(h.s.playerX, c.x);
        EXPECT_EQ(h.s.playerY, c.y);
        EXPECT_EQ(h.s.playerBusy, c.busy ? 1 : 0);
    }
}

// Keys that match no row run nothing at all: nothing but the key itself
// reaches the transcript.
TEST(KeyMap, UnmatchedKeysRunNothing) {
    struct Case {
        int key, modifiers;
    };
    const Case keys[] = {{kKeyUp, kAlt},       {kKeySpace, kAlt},    {kKeyDelete, kCtrl},
                         {kKeyDelete, kShift}, {kKeySpace, kCtrl},   {kKeySpace, kShift},
                         {kKeyEnter, kAlt},    {kKeyA, kNoModifier}, {kKeyDelete, kAlt}};
    for (const Case& c : keys) {
        Harness h;
        h.startInArea(9, 9, 5, 5);
        h.s.moveKind = 1;
        h.key(c.key, c.modifiers);
        SCOPED_TRACE("key " + std::to_string(c.key) + " modifiers " + std::to_string(c.modifiers));
        EXPECT_EQ(h.platform.transcript().size(), 1u) << h.platform.transcriptText();
        EXPECT_EQ(h.s.moveKind, 0) << "every key resets the last movement";
    }
    for (const char32_t c : {U'Z', U'A', U'C', U'X', U'y', U'1'}) {
        Harness h;
        h.startInArea(9, 9, 5, 5);
        h.s.moveKind = 2;
        h.character(c);
        EXPECT_EQ(h.platform.transcript().size(), 1u) << h.platform.transcriptText();
        EXPECT_EQ(h.s.moveKind, 0);
    }
}

TEST(KeyMap, NothingInHandPlaysEmptyWhateverTheBusyState) {
    for (const bool busy : {false, true}) {
        Harness h;
        h.startInArea(9, 9, 5, 5);
        h.s.playerBusy = busy ? 1 : 0;
        h.key(kKeySpace);
        h.character(U'c');
        h.character(U'x');
        EXPECT_EQ(h.sounds(), (Sounds{"empty", "empty", "empty"})) << (busy ? "busy" : "not busy");
    }
    // With something in hand the guard lets the command run instead.
    Harness h;
    h.startInArea(9, 9, 5, 5);
    h.s.weaponSlots[1] = h.s.currentWeapon = h.s.content().weaponTypes[1];
    h.s.supplySlots[1] = h.s.currentSupply = h.s.content().supplyTypes[1];
    h.s.toolSlots[1] = h.s.currentTool = h.s.content().toolTypes[1];
    h.s.weaponSlot = h.s.supplySlot = h.s.toolSlot = 1;
    h.key(kKeySpace);
    h.character(U'c');
    h.character(U'x');
    for (const std::string& sound : h.sounds()) EXPECT_NE(sound, "empty");
}

// Refused while busy: silent as the game has always been, or, with the
// setting 忙时按键提示音 chosen in the menu, one soft tick per key.
TEST(KeyMap, WalkJumpAttackAndDropAreRefusedWhileBusyWithATickOnlyWhenAsked) {
    for (const bool tick : {false, true}) {
        SCOPED_TRACE(tick ? "tick on" : "tick off");
        Harness h;
        h.startInArea(9, 9, 5, 5);
        if (tick) h.menu(MenuItem::BusyTick);
        EXPECT_EQ(h.prefs.busyTickOn, tick);
        h.s.weaponSlots[1] = h.s.currentWeapon = h.s.content().weaponTypes[1];
        h.s.weaponSlot = 1;
        h.s.playerBusy = 1;
        h.clear();
        for (const int key : {kKeyUp, kKeyDown, kKeyLeft, kKeyRight}) {
            h.key(key);
            h.key(key, kShift);
        }
        h.key(kKeySpace);
        h.key(kKeyDelete);
        EXPECT_EQ(h.s.playerX, 5);
        EXPECT_EQ(h.s.playerY, 5);
        EXPECT_EQ(h.s.currentWeapon.name, h.s.content().weaponTypes[1].name) << "nothing dropped";
        EXPECT_EQ(h.platform.timerInterval(Timer::Player), 0) << "a refused move starts no busy time";
        EXPECT_EQ(h.sounds(), tick ? Sounds(10, "busytick") : Sounds{});
        EXPECT_TRUE(h.messages().empty());
    }
}

// A held key repeats its key-down about every 30 ms; the busy time paces the
// walk, and repeats that arrive while busy are dropped, not queued.
TEST(KeyMap, AHeldArrowWalksOneCellPerBusyTime) {
    Harness h;
    h.startInArea(3, 20, 2, 1, 2, 200);
    for (int t = 0; t < 700; t += 30) {
        h.key(kKeyUp);
        h.advance(30);
    }
    // Steps at 0, 210, 420 and 630 ms: the first repeat after each busy time.
    EXPECT_EQ(h.s.playerY, 5);
    EXPECT_EQ(h.sounds(), (Sounds{"step2", "step2", "step2", "step2"}));
    // Letting go: the dropped repeats do not walk on later.
    h.advance(2000);
    EXPECT_EQ(h.s.playerY, 5);
    EXPECT_EQ(h.s.playerBusy, 0);
}
