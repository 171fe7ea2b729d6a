// Hazards under the player, and the sequence every death leads to.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/enemy_clock.h"
#include "movement/hazards.h"
#include "platform/platform.h"
#include "shell/messages.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {
using Sounds = std::vector<std::string>;

TrapRecord hazardAt(int x, int y, int damage, int poisonStrength = 0) {
    TrapRecord t;
    t.name = "电箱";
    t.active = 1;
    t.damage = damage;
    t.poisonStrength = poisonStrength;
    t.x = x;
    t.y = y;
    t.sound = "electric";
    return t;
}
}  // namespace

TEST(Hazards, HurtOnlyWhenActiveUnderThePlayerAndStrongerThanTheArmour) {
    struct Case {
        const char* what;
        int active, x, damage, defence, hitPoints, trapPoison, poisonBefore;
        int hitPointsAfter, poisonAfter;
        bool sound;
    };
    // The player stands at (3, 3); each case puts one hazard in slot 5.
    const Case cases[] = {
        {"armour matches the damage", 1, 3, 10, 10, 100, 3, 0, 100, 0, false},
        {"armour above the damage heals nothing", 1, 3, 20, 30, 100, 0, 0, 100, 0, false},
        {"inactive", 0, 3, 1000, 0, 100, 3, 0, 100, 0, false},
        {"neither 0 nor 1 is not active", 2, 3, 20, 0, 100, 0, 0, 100, 0, false},
        {"another cell", 1, 4, 1000, 0, 100, 3, 0, 100, 0, false},
        {"armour takes its share", 1, 3, 20, 5, 100, 0, 8, 85, 8, true},
        {"one point through", 1, 3, 11, 10, 100, 0, 0, 99, 0, true},
        {"poison replaces poison", 1, 3, 20, 0, 100, 3, 8, 80, 3, true},
    };
    Harness h;
    AreaRecord& a = h.startInArea(9, 9, 3, 3);
    for (const Case& c : cases) {
        h.clear();
        a.traps[5] = hazardAt(c.x, 3, c.damage, c.trapPoison);
        a.traps[5].active = c.active;
        h.s.currentArmor = h.s.blankArmor;
        h.s.currentArmor.name = "甲";
        h.s.currentArmor.defence = c.defence;
        h.s.hitPoints = c.hitPoints;
        h.s.poison = c.poisonBefore;
        checkHazard(h.game, 5);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(h.s.hitPoints, c.hitPointsAfter);
        EXPECT_EQ(h.s.poison, c.poisonAfter);
        EXPECT_EQ(h.sounds(), c.sound ? Sounds{"electric"} : Sounds{});
    }
}

TEST(Hazards, ExactlyNoHitPointsLeftLosesTheGame) {
    Harness h;
    AreaRecord& a = h.startInArea(9, 9, 3, 3);
    a.traps[1] = hazardAt(3, 3, 20);
    h.s.hitPoints = 20;
    checkHazard(h.game, 1);
    EXPECT_EQ(h.s.hitPoints, 0);
    EXPECT_TRUE(h.platform.infoWindowOpen());
    EXPECT_EQ(h.platform.infoText(), "A不幸丧身于电箱！游戏失败了！");
}

// A step onto a deadly hazard, as the player hears and sees it.
TEST(GameLost, ADeathOnAStepPlaysOutInOrderAndClearsTheGame) {
    Harness h;
    AreaRecord& a = h.startInArea(5, 5, 1, 1, 2, 200, 0);
    a.traps[1] = hazardAt(1, 2, 30);
    a.traps[1].name = "火坑";
    a.traps[1].sound = "fire";
    a.traps[2] = hazardAt(1, 2, 40);   // checked after the death: the area is gone
    a.enemies[1] = h.s.content().enemyTypes[1];  // would sound an alarm on a living step
    a.enemies[1].x = 1;
    a.enemies[1].y = 3;
    h.s.currentArmor = h.s.content().armorTypes[1];  // defence 5
    h.s.hitPoints = 20;
    h.s.weaponSlots[1] = h.s.content().weaponTypes[2];
    h.s.level = 7;
    h.s.poison = 2;
    h.prefs.musicOff = 1;  // the jingle plays even so
    h.s.currentMusic = "js1";

    h.key(kKeyUp);

    EXPECT_EQ(h.platform.transcriptText(),
              "0 key Up\n"
              "0 timer player 200\n"
              "0 sound step2\n"
              "0 sound fire\n"
              "0 sound die0\n"
              // The cause is said at once, before the list is locked.
              "0 message A不幸丧身于火坑！游戏失败了！\n"
              "0 disable actionlist\n"
              "0 music gamefail once\n"
              "0 wait 3000\n"
              "3000 info 游戏失败！ | A不幸丧身于火坑！游戏失败了！\n"
              // The step's busy time ends once, after the handler.
              "3000 timer player stop\n");
    EXPECT_EQ(h.s.hitPoints, -5) << "the reset leaves hit points alone";
    EXPECT_EQ(h.s.infoTitle, "游戏失败！");
    EXPECT_EQ(h.s.infoText, "A不幸丧身于火坑！游戏失败了！");
    EXPECT_FALSE(h.platform.isEnabled(Control::ActionList));
    EXPECT_EQ(h.platform.focus(), Control::InfoEdit);
    EXPECT_EQ(h.s.currentMusic, "js1");
    // resetGame: world, inventory and character.
    EXPECT_EQ(h.s.currentArea.width, 0);
    EXPECT_EQ(h.s.areas[1].width, 0);
    EXPECT_EQ(h.s.weaponSlots[1].name, "");
    EXPECT_EQ(h.s.currentArmor.name, "");
    EXPECT_EQ(h.s.level, 1);
    EXPECT_EQ(h.s.poison, 0);
    EXPECT_EQ(h.s.playerX, 1);
    EXPECT_EQ(h.s.playerY, 2);

    // Keys no longer reach the game.
    h.clear();
    h.key(kKeyUp);
    h.key(kKeySpace);
    EXPECT_EQ(h.sounds(), Sounds{});
}

TEST(GameLost, TheGameIsBusyWhileTheLossIsTold) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    int busyDuringWait = -1;
    h.platform.afterWait = [&](int) { busyDuringWait = h.s.playerBusy; };
    gameLost(h.game, "A被哨兵杀死了！");
    EXPECT_EQ(busyDuringWait, 1);
    EXPECT_EQ(h.s.playerBusy, 1) << "no busy time was running to end it";
    EXPECT_EQ(h.sounds(), Sounds{"die0"});
    EXPECT_EQ(h.platform.infoText(), "A被哨兵杀死了！游戏失败了！");
    EXPECT_EQ(h.platform.now(), 3000);
}

// Standing still in a fight, every blow that leaves the player alive is
// heard: a heartbeat under a third of the hit points, and the hit points
// left on the message line while the 体力播报 setting is on.
TEST(Hurt, HeartbeatUnderAThirdAndTheHitPointsLeftAfterEveryBlow) {
    struct Case {
        const char* what;
        bool strike;  // an enemy's strike, or else a hazard
        int maxHitPoints, hitPoints, damage, reportOff;
        bool heartbeat;
        std::string messageLine;
    };
    const Case cases[] = {
        {"strike, well above a third", true, 100, 100, 60, 0, false, "体力40/100"},
        {"strike, 34 is not under a third of 100", true, 100, 40, 6, 0, false, "体力34/100"},
        {"strike, 33 is", true, 100, 40, 7, 0, true, "体力33/100"},
        {"hazard, under a third", false, 100, 50, 40, 0, true, "体力10/100"},
        {"a third of 130 lies between 43 and 44", true, 130, 50, 6, 0, false, "体力44/130"},
        {"a third of 130 lies between 43 and 44", true, 130, 50, 7, 0, true, "体力43/130"},
        {"report switched off: the cue alone", true, 100, 30, 10, 1, true, "北："},
        {"a killing strike tells only the death", true, 100, 5, 10, 0, false, "A被哨兵杀死了！游戏失败了！"},
        {"a killing hazard tells only the death", false, 100, 5, 10, 0, false, "A不幸丧身于电箱！游戏失败了！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        AreaRecord& a = h.startInArea(9, 9, 3, 3);
        a.enemies[1] = h.s.content().enemyTypes[1];
        a.enemies[1].name = "哨兵";
        a.enemies[1].attack = c.damage;
        a.enemies[1].poisonStrength = 0;
        a.traps[1] = hazardAt(3, 3, c.damage);
        h.s.maxHitPoints = c.maxHitPoints;
        h.s.hitPoints = c.hitPoints;
        h.prefs.hitPointReportOff = c.reportOff;
        showMessage(h.game, "北：");
        h.clear();
        if (c.strike)
            enemyStrike(h.game, 1);
        else
            checkHazard(h.game, 1);
        const Sounds sounds = h.sounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "heartbeat"), c.heartbeat ? 1 : 0);
        if (c.heartbeat) {
            EXPECT_EQ(sounds.back(), "heartbeat") << "after the blow's own sound";
        }
        // The message line the player hears (the info window of a lost game
        // has taken it away after the cause was said).
        EXPECT_EQ(h.messages().empty() ? std::string("北：") : h.messages().front(), c.messageLine);
    }
}
