// The pause (F9 or 文件 > 暂停游戏): the game's time stands still, the music
// and the effects stop, play keys are refused while reports still answer,
// and going on starts the clock and the music again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/menu_table.h"
#include "shell/messages.h"
#include "sound/sound.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {
using Lines = std::vector<std::string>;

// A corner of a fight: a sentry that sees the player, a fire pit next to
// them that warns on every tick, poison in the blood, a switch counting
// down, the music playing and the enemy clock running.
void startUnderThreat(Harness& h) {
    AreaRecord& a = h.startInArea(7, 7, 3, 3);
    a.enemies[1] = h.s.content().enemyTypes[1];
    a.enemies[1].x = 4;
    a.enemies[1].y = 4;
    a.enemies[1].hitPoints = a.enemies[1].maxHitPoints;
    a.traps[1] = h.s.content().trapTypes[1];
    a.traps[1].x = 2;
    a.traps[1].y = 3;
    a.traps[1].period = 0;
    a.switches[1] = h.s.content().switchTypes[1];
    a.switches[1].targetX = 1;
    a.switches[1].on = 1;
    a.switches[1].countdown = 20;
    h.s.poison = 3;
    h.s.weaponSlots[1] = h.s.content().weaponTypes[1];
    h.s.currentWeapon = h.s.weaponSlots[1];
    playMusic(h.game, "js1");
    h.platform.setTimerInterval(Timer::Enemy, 500);
    h.advance(1000);  // two ticks: the world is alive
    ASSERT_FALSE(h.sounds().empty());
    h.clear();
}
}  // namespace

TEST(Pause, NothingTicksWhilePausedAndEverythingGoesOnAfter) {
    Harness h;
    startUnderThreat(h);
    h.key(kKeyF9);
    EXPECT_EQ(h.messageLine(), "游戏暂停");
    EXPECT_EQ(h.said("timer"), Lines{"enemy stop"});
    EXPECT_EQ(h.said("music"), Lines{"stop"});
    EXPECT_EQ(h.said("effects"), Lines{"stop"});
    EXPECT_TRUE(h.platform.menuChecked(MenuItem::PauseGame));

    const GameState before = h.s;
    h.clear();
    h.advance(60000);
    EXPECT_EQ(h.platform.transcript(), Lines{}) << "a minute without a tick, a sound or a word";
    EXPECT_EQ(h.s.enemyTicks, before.enemyTicks);
    EXPECT_EQ(h.s.hitPoints, before.hitPoints);
    EXPECT_EQ(h.s.poison, before.poison);
    EXPECT_EQ(h.s.currentArea.enemies[1].charge, before.currentArea.enemies[1].charge);
    EXPECT_EQ(h.s.currentArea.switches[1].countdown, before.currentArea.switches[1].countdown);

    // Choosing the music on and off meanwhile does not start it before the
    // game goes on.
    h.menu(MenuItem::GameMusic);
    h.menu(MenuItem::GameMusic);
    EXPECT_EQ(h.said("music"), Lines{"stop"});

    h.clear();
    h.menu(MenuItem::PauseGame);
    EXPECT_EQ(h.messageLine(), "游戏继续");
    EXPECT_EQ(h.said("timer"), Lines{"enemy 500"});
    EXPECT_EQ(h.said("music"), Lines{"js1 loop"});
    EXPECT_FALSE(h.platform.menuChecked(MenuItem::PauseGame));
    h.advance(500);
    EXPECT_EQ(h.s.enemyTicks, before.enemyTicks + 1);
    EXPECT_NE(h.sounds(), Lines{"button"}) << "the fire pit warns again";
}

// Going on gives the enemies the rest of the tick they had, not a new one:
// pausing and going on again and again never holds them off.
TEST(Pause, GoingOnAgainAndAgainDoesNotHoldTheEnemiesOff) {
    Harness h;
    startUnderThreat(h);
    const int ticks = h.s.enemyTicks;
    for (int i = 0; i < 10; ++i) {
        h.advance(100);
        h.key(kKeyF9);
        h.advance(5000);
        h.key(kKeyF9);
    }
    // 1,000 ms of game time went by between the pauses: two ticks.
    EXPECT_EQ(h.s.enemyTicks, ticks + 2);
    h.clear();
    h.advance(500);
    EXPECT_EQ(h.s.enemyTicks, ticks + 3);
    EXPECT_EQ(h.said("timer"), Lines{}) << "whole ticks again after the short one";
}

TEST(Pause, PlayKeysAreRefusedAndReportsStillAnswer) {
    Harness h;
    startUnderThreat(h);
    h.key(kKeyF9);
    struct Case {
        const char* what;
        int key;  // 0: the character
        int modifiers;
        char32_t character;
        bool answers;
    };
    const Case cases[] = {
        {"walk", kKeyUp, kNoModifier, 0, false},
        {"jump", kKeyLeft, kShift, 0, false},
        {"attack", kKeySpace, kNoModifier, 0, false},
        {"examine", kKeyEnter, kNoModifier, 0, false},
        {"use the cell", kKeyEnter, kShift, 0, false},
        {"drop", kKeyDelete, kNoModifier, 0, false},
        {"use a supply", 0, 0, U'c', false},
        {"use a tool", 0, 0, U'x', false},
        {"next item", 0, 0, U'd', false},
        {"previous item", 0, 0, U'e', false},
        {"look", kKeyUp, kCtrl, 0, true},
        {"count the area", kKeyEnter, kCtrl, 0, true},
        {"the cell", 0, 0, U'z', true},
        {"the status", 0, 0, U'a', true},
        {"the item", 0, 0, U'q', true},
        {"next category", 0, 0, U's', true},
        {"previous category", 0, 0, U'w', true},
        {"the last message", kKeyEnd, kNoModifier, 0, true},
    };
    const std::string why = "游戏暂停中，按F9继续。";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameState before = h.s;
        showMessage(h.game, "之前的消息");
        h.clear();
        c.key != 0 ? h.key(c.key, c.modifiers) : h.character(c.character);
        if (c.answers) {
            // An empty look and an empty hand are followed by a word of
            // their own: the steps to the wall, what is missing.
            const bool followed = c.what == std::string("look") || c.what == std::string("the item");
            EXPECT_EQ(h.messages().size(), followed ? 2u : 1u) << "the report is said";
            EXPECT_NE(h.messageLine(), why);
            for (const std::string& sound : h.sounds()) EXPECT_NE(sound, "ban");
        } else {
            EXPECT_EQ(h.sounds(), Lines{"ban"});
            EXPECT_EQ(h.messageLine(), why);
            EXPECT_EQ(h.s.playerX, before.playerX);
            EXPECT_EQ(h.s.playerY, before.playerY);
            EXPECT_EQ(h.s.weaponSlots[1].name, before.weaponSlots[1].name);
            EXPECT_EQ(h.s.currentWeapon.ammo, before.currentWeapon.ammo);
            EXPECT_EQ(h.s.playerBusy, 0);
        }
    }
    // A held key: every repeat is refused by its sound, the words come once.
    h.clear();
    for (int i = 0; i < 5; ++i) h.key(kKeyUp);
    EXPECT_EQ(h.sounds(), Lines(5, "ban"));
    EXPECT_EQ(h.messages(), Lines{why});
}

// Dialogs and windows leave the game paused; a new game (or a loaded one)
// is a game of its own and starts with its clock.
TEST(Pause, OnlyTheKeyOrANewChapterEndsIt) {
    Harness h;
    startUnderThreat(h);
    h.key(kKeyF9);
    h.menu(MenuItem::About);
    h.menu(MenuItem::ChapterInfo);
    h.answer("cancel");
    h.menu(MenuItem::NewGame);  // cancelled: the paused game stays
    h.menu(MenuItem::SoundTest);
    h.platform.closeSoundTestWindow();
    h.clear();
    h.advance(5000);
    EXPECT_TRUE(h.game.paused);
    EXPECT_EQ(h.platform.transcript(), Lines{});

    for (const char* a : {"2", "ok", "甲"}) h.answer(a);
    h.menu(MenuItem::NewGame);
    EXPECT_FALSE(h.game.paused);
    EXPECT_FALSE(h.platform.menuChecked(MenuItem::PauseGame));
    EXPECT_EQ(h.platform.timerInterval(Timer::Enemy), 500);
    h.platform.closeInfoWindow();
    h.key(kKeyDown);
    EXPECT_NE(h.sounds().back(), "ban");
}

TEST(Pause, NeedsAGameInPlay) {
    Harness h;  // the start screen
    h.menu(MenuItem::PauseGame);
    EXPECT_EQ(h.sounds(), Lines{"cant"});
    EXPECT_EQ(h.messageLine(), "现在没有进行中的游戏，无需暂停。");
    EXPECT_FALSE(h.game.paused);
    EXPECT_EQ(h.said("timer"), Lines{});
}
