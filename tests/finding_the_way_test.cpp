// Reports that let a player find the way by ear: where things are from the
// player and which enemies are about.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/attack.h"
#include "combat/enemy_clock.h"
#include "combat/enemy_report.h"
#include "shell/places.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {
EnemyRecord enemyAt(const std::string& name, int x, int y, int sightRange) {
    EnemyRecord e;
    e.name = name;
    e.sightRange = sightRange;
    e.maxHitPoints = 100;
    e.hitPoints = 100;
    e.x = x;
    e.y = y;
    return e;
}
}  // namespace

TEST(FindingTheWay, PlacesSayNorthOrSouthFirst) {
    const Texts& t = builtInTexts();
    EXPECT_EQ(placeText(t, 5, 3), "北3，东5");
    EXPECT_EQ(placeText(t, -2, -7), "南7，西2");
    EXPECT_EQ(placeText(t, 0, -1), "南1");
    EXPECT_EQ(placeText(t, 4, 0), "东4");
    EXPECT_EQ(placeText(t, 0, 0), "就在脚下");
}

TEST(FindingTheWay, HealthInWords) {
    const struct {
        int hitPoints;
        const char* word;
    } cases[] = {{100, "无伤"}, {99, "轻伤"}, {51, "轻伤"}, {50, "重伤"}, {21, "重伤"}, {20, "垂死"}, {1, "垂死"}};
    for (const auto& c : cases) {
        EnemyRecord e = enemyAt("哨兵", 1, 1, 1);
        e.hitPoints = c.hitPoints;
        EXPECT_EQ(builtInTexts()[healthWord(e)], c.word) << c.hitPoints;
    }
}

// Unmet enemies stay unnamed; a look or being seen makes one met, and it is
// still named once out of sight. Those that see the player come first, the
// rest nearest first.
TEST(FindingTheWay, EnemiesSeeingThePlayerFirstThenTheMetNearestFirst) {
    Harness h;
    AreaRecord& a = h.startInArea(20, 20, 10, 10);
    a.enemies[1] = enemyAt("远哨兵", 10, 18, 2);  // north 8, met by a look
    a.enemies[2] = enemyAt("近哨兵", 13, 10, 1);  // east 3, met by a look
    a.enemies[3] = enemyAt("守卫", 8, 5, 5);      // sees the player and has found it
    a.enemies[3].hitPoints = 30;
    a.enemies[3].engaged = 1;
    a.enemies[4] = enemyAt("暗哨", 1, 1, 1);  // never met
    h.s.currentWeapon = h.s.content().weaponTypes[2];
    h.s.currentWeapon.range = 3;
    h.s.currentWeapon.grade = 0;

    h.character(U'r');
    EXPECT_EQ(h.messageLine(), "守卫：南5，西2，兵器够不着它，它看见你了，打得到你，重伤；");
    h.key(kKeyUp, kCtrl);
    h.key(kKeyRight, kCtrl);
    h.character(U'r');
    EXPECT_EQ(h.messageLine(),
              "守卫：南5，西2，兵器够不着它，它看见你了，打得到你，重伤；"
              "近哨兵：东3，兵器够得着它，但它发现你之前打不中它，它在1步内打得到你，无伤；"
              "远哨兵：北8，兵器够不着它，它在2步内打得到你，无伤；");

    h.s.playerX = 20;  // out of the guard's sight: still met, now by distance
    h.s.playerY = 10;
    a.enemies[3].engaged = 0;  // as its next tick leaves it
    h.s.currentWeapon = h.s.blankWeapon;
    h.character(U'r');
    EXPECT_EQ(h.messageLine(),
              "近哨兵：西7，手中没有兵器，它在1步内打得到你，无伤；"
              "守卫：南5，西12，手中没有兵器，它在5步内打得到你，重伤；"
              "远哨兵：北8，西10，手中没有兵器，它在2步内打得到你，无伤；");
}

// A hazard's warning beside the player counts as meeting it: the survey then
// says where it is, which the warning's sound alone does not.
TEST(FindingTheWay, AHazardWarnedOfIsInTheSurvey) {
    Harness h;
    AreaRecord& a = h.startInArea(10, 10, 5, 5);
    a.map[6][5].hazardType = 1;  // east 1
    a.traps[1] = h.s.content().trapTypes[1];
    a.traps[1].x = 6;
    a.traps[1].y = 5;
    const std::string hazard = h.s.content().trapTypes[1].name;
    h.character(U'v');
    EXPECT_EQ(h.messageLine(), "本区域看不到什么。");
    for (int tick = 0; tick < 4; ++tick) enemyTick(h.game);
    const std::vector<std::string> sounds = h.sounds();
    ASSERT_NE(std::count(sounds.begin(), sounds.end(), a.traps[1].sound + "0"), 0) << "no warning played";
    h.character(U'v');
    EXPECT_EQ(h.messageLine(), "本区域有1处：" + hazard + "：东1；");
}

// The report promises a hit only where the attack would hit: an enemy in
// reach that has not found the player (not yet, or its back turned) is said
// to be out of the attack's reach, and the attack then misses as it says.
TEST(FindingTheWay, TheReportAndTheAttackAgreeOnWhatCanBeHit) {
    Harness h;
    AreaRecord& a = h.startInArea(20, 20, 10, 10);
    a.enemies[1] = enemyAt("哨兵", 11, 10, 3);  // east 1, sees the player
    h.s.currentWeapon = h.s.content().weaponTypes[2];
    h.s.currentWeapon.range = 3;
    h.s.currentWeapon.grade = 0;
    h.s.currentWeapon.ammo = 10;
    struct Case {
        int engaged;
        const char* report;
        bool hits;
    };
    const Case cases[] = {
        {0, "哨兵：东1，兵器够得着它，但它发现你之前打不中它，它在3步内打得到你，无伤；", false},
        {1, "哨兵：东1，兵器够得着它，它看见你了，打得到你，无伤；", true},
    };
    for (const Case& c : cases) {
        a.enemies[1].engaged = c.engaged;
        a.enemies[1].hitPoints = 100;
        h.s.playerBusy = 0;
        h.character(U'r');
        EXPECT_EQ(h.messageLine(), c.report);
        EXPECT_EQ(attackTarget(h.s, h.s.currentWeapon) == 1, c.hits) << c.report;
    }
}

TEST(FindingTheWay, NoEnemyMet) {
    Harness h;
    AreaRecord& a = h.startInArea(20, 20, 10, 10);
    a.enemies[1] = enemyAt("哨兵", 1, 1, 1);
    h.character(U'r');
    EXPECT_EQ(h.messageLine(), "本区域没有遇到过敌人。");
}

// The survey names what lies in the open, nearest first, and hides what a
// container or a lock holds; a hazard is named once the player has met it.
TEST(FindingTheWay, SurveyNamesWhatIsSeenNearestFirst) {
    Harness h;
    AreaRecord& a = h.startInArea(10, 10, 5, 5);
    a.map[5][8].kind = kPassage;  // north 3, locked
    a.map[5][8].objectName = "铁门";
    a.map[5][8].lockNumber = 1;
    a.map[5][8].exitArea = 1;
    a.map[2][5].objectName = "抽屉";  // west 3: a container, its key unseen
    a.map[2][5].containerName = "抽屉";
    a.map[2][5].toolType = 1;
    a.map[6][5].weaponType = 2;  // east 1, in the open
    a.map[5][2].hazardType = 1;  // south 3, not yet met
    a.traps[1] = h.s.content().trapTypes[1];
    a.traps[1].x = 5;
    a.traps[1].y = 2;
    const std::string weapon = h.s.content().weaponTypes[2].name;
    const std::string hazard = h.s.content().trapTypes[1].name;

    h.character(U'v');
    // Ties keep the order of the map: west to east, south to north.
    EXPECT_EQ(h.messageLine(), "本区域有3处：" + weapon + "：东1；抽屉：西3；铁门（锁着）：北3；");
    h.key(kKeyDown, kCtrl);  // the look meets the hazard
    h.character(U'v');
    EXPECT_EQ(h.messageLine(), "本区域有4处：" + weapon + "：东1；抽屉：西3；" + hazard + "：南3；铁门（锁着）：北3；");

    // Stepping says each from where the player stands now, and wraps.
    h.s.playerX = 4;
    h.character(U'b');
    EXPECT_EQ(h.messageLine(), "4/4，铁门（锁着）：北3，东1");
    h.character(U'n');
    EXPECT_EQ(h.messageLine(), "1/4，" + weapon + "：东2");
    h.character(U'n');
    h.character(U'm');
    EXPECT_EQ(h.messageLine(), "目标：抽屉：西2");
}

// The way follows the moves the rules allow: round the walls, and over a
// hazard that always hurts rather than onto it; asked again on the way, it
// says what is left.
TEST(FindingTheWay, WayToTheTargetByTheMoveRules) {
    Harness h;
    AreaRecord& a = h.startInArea(6, 6, 1, 1);
    // Open only along the west column and the top row.
    for (int x = 2; x <= 6; ++x)
        for (int y = 1; y <= 5; ++y) a.map[x][y].kind = kObstacle;
    a.map[6][6].weaponType = 2;
    a.map[3][6].hazardType = 1;
    a.traps[1] = h.s.content().trapTypes[1];
    a.traps[1].period = 0;
    a.traps[1].active = 1;
    a.traps[1].damage = 10;
    a.traps[1].x = 3;
    a.traps[1].y = 6;
    const std::string weapon = h.s.content().weaponTypes[2].name;

    h.character(U'g');
    EXPECT_EQ(h.messageLine(), "还没有目标。用n、b选一处，按m设为目标。");
    h.character(U'v');
    h.character(U'm');
    EXPECT_EQ(h.messageLine(), "目标：" + weapon + "：北5，东5");
    h.character(U'g');
    EXPECT_EQ(h.messageLine(), "向北5步，再向东1步，然后还有2段");
    h.s.playerY = 6;
    h.s.playerX = 2;
    h.character(U'g');
    EXPECT_EQ(h.messageLine(), "向东跳1次，再向东2步，就到" + weapon);
    h.s.playerX = 6;
    h.character(U'g');
    EXPECT_EQ(h.messageLine(), "已经到了" + weapon + "。");
}

// Words for what a sound alone left open: a shot at nothing, a kill and its
// experience.
TEST(FindingTheWay, WordsForWhatJustHappened) {
    Harness h;
    AreaRecord& a = h.startInArea(5, 5, 1, 1);
    h.s.weaponSlots[1] = h.s.content().weaponTypes[2];
    h.s.weaponSlots[1].ammo = 5;
    h.s.weaponSlot = 1;
    h.s.currentWeapon = h.s.weaponSlots[1];
    h.key(kKeySpace);
    EXPECT_EQ(h.messageLine(), "射程内没有发现您的敌人，这一下打空了");

    a.enemies[1] = enemyAt("哨兵", 3, 3, 1);
    a.enemies[1].experience = 5;
    a.enemies[1].hitPoints = 0;
    h.clear();
    enemyTick(h.game);
    ASSERT_FALSE(h.messages().empty());
    EXPECT_EQ(h.messages().front(), "哨兵被打败了，获得5点经验");
}

// An empty look is followed by how far the player can walk that way: to the
// edge, or to an obstacle with no name. A look that finds something says no
// more than it did.
TEST(FindingTheWay, AnEmptyLookSaysTheStepsToTheWall) {
    Harness h;
    AreaRecord& a = h.startInArea(5, 6, 2, 3);
    a.map[2][5].kind = kObstacle;  // an unnamed wall two cells north
    a.map[2][1].weaponType = 2;    // something two cells south
    const struct {
        int key;
        std::vector<std::string> said;
    } cases[] = {
        {kKeyLeft, {"西：", "1步到墙"}},
        {kKeyRight, {"东：", "3步到墙"}},
        {kKeyUp, {"北：", "1步到墙"}},
        {kKeyDown, {"南：2步远有" + h.s.content().weaponTypes[2].name + "；"}},
    };
    for (const auto& c : cases) {
        h.clear();
        h.key(c.key, kCtrl);
        EXPECT_EQ(h.messages(), c.said) << c.key;
    }
    h.s.playerX = 1;
    h.clear();
    h.key(kKeyLeft, kCtrl);
    EXPECT_EQ(h.messages(), (std::vector<std::string>{"西：", "面前就是墙"}));
}

// "q" keeps its own line (empty when nothing is in hand) and then says what
// is missing and how to get it.
TEST(FindingTheWay, DescribingAnEmptyHandSaysSo) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    h.character(U'q');
    EXPECT_EQ(h.messages(), (std::vector<std::string>{"", "还没有选物品类别，按s或w选一类。"}));
    h.s.selectedCategory = 1;
    h.clear();
    h.character(U'q');
    EXPECT_EQ(h.messages(), (std::vector<std::string>{"", "身上没有兵器。"}));
    h.s.armorSlots[1] = h.s.content().armorTypes[1];
    h.s.selectedCategory = 3;
    h.clear();
    h.character(U'q');
    EXPECT_EQ(h.messages(), (std::vector<std::string>{"", "手中没有甲胄，按d拿起一件。"}));
    EXPECT_EQ(h.sounds(), (std::vector<std::string>{"check"}));
}

// Taking armour does not put it on, and the player hears so; taking it in
// hand does.
TEST(FindingTheWay, ArmourTakenIsNotYetWorn) {
    Harness h;
    AreaRecord& a = h.startInArea(5, 5, 1, 1);
    const std::string first = h.s.content().armorTypes[1].name;
    const std::string second = h.s.content().armorTypes[2].name;
    a.map[1][1].armorType = 1;
    a.map[2][1].armorType = 2;
    h.key(kKeyEnter);
    EXPECT_EQ(h.messageLine(), first + "还没有穿上：按s选到甲胄，再按d穿上。");
    h.s.selectedCategory = 3;
    h.clear();
    h.character(U'd');
    EXPECT_EQ(h.messages(), (std::vector<std::string>{first, "穿上了" + first}));
    h.s.playerX = 2;
    h.key(kKeyEnter);
    EXPECT_EQ(h.messageLine(), second + "还没有穿上，身上穿的是" + first + "。");
    h.prefs.instantInfoOff = 1;  // an outcome of an action, not a report
    h.clear();
    h.character(U'd');
    EXPECT_EQ(h.messages(), (std::vector<std::string>{second}));
    EXPECT_EQ(h.s.currentArmor.name, second);
}

// A key names the locks it opens once the player has met them — tried, or
// seen locked in a survey — and forgets one once it is open. A lock never
// met stays unnamed, so "q" gives nothing away.
TEST(FindingTheWay, AKeyNamesTheLocksMetThatItOpens) {
    Harness h;
    AreaRecord& a = h.startInArea(10, 10, 5, 5);
    a.map[5][8].kind = kPassage;  // a locked door north
    a.map[5][8].objectName = "铁门";
    a.map[5][8].lockNumber = 1;
    a.map[5][8].exitArea = 1;
    a.map[5][8].exitX = 5;
    a.map[5][8].exitY = 5;
    a.map[2][5].containerName = "箱子";  // a locked chest west, unnamed
    a.map[2][5].lockNumber = 1;
    a.map[2][5].supplyType = 1;
    a.map[8][5].containerName = "柜子";  // a chest for another key
    a.map[8][5].lockNumber = 2;
    a.map[8][5].supplyType = 1;
    h.s.toolSlots[1] = h.s.content().toolTypes[1];
    h.s.toolSlot = 1;
    h.s.currentTool = h.s.toolSlots[1];
    h.s.selectedCategory = 4;
    const std::string about = h.s.currentTool.name + ":" + h.s.currentTool.description;

    h.character(U'q');
    EXPECT_EQ(h.messages(), (std::vector<std::string>{about}));

    h.s.playerX = 2;  // tried: the chest will not open
    h.key(kKeyEnter);
    h.clear();
    h.character(U'q');
    EXPECT_EQ(h.messages(), (std::vector<std::string>{about, "它能打开走廊（X2，Y5）的箱子。"}));

    h.character(U'v');  // the survey sees the locked door and the other chest
    h.clear();
    h.character(U'q');
    EXPECT_EQ(h.messageLine(), "它能打开走廊（X2，Y5）的箱子、走廊（X5，Y8）的铁门。");

    h.character(U'x');  // opened: no longer a lock to name
    h.clear();
    h.character(U'q');
    EXPECT_EQ(h.messageLine(), "它能打开走廊（X5，Y8）的铁门。");
}

// The menu 寻路 says what its keys say; with no game running it is refused
// as the keys are.
TEST(FindingTheWay, TheWayMenuSaysWhatItsKeysSay) {
    const struct {
        MenuItem item;
        char32_t key;
    } cases[] = {{MenuItem::Enemies, U'r'},          {MenuItem::Survey, U'v'}, {MenuItem::NextLandmark, U'n'},
                 {MenuItem::PreviousLandmark, U'b'}, {MenuItem::Target, U'm'}, {MenuItem::WayToTarget, U'g'}};
    for (const auto& c : cases) {
        Harness idle;
        idle.menu(c.item);
        EXPECT_EQ(idle.sounds(), (std::vector<std::string>{"ban"})) << static_cast<int>(c.item);

        std::string said[2];
        for (int byMenu = 0; byMenu < 2; ++byMenu) {
            Harness h;
            AreaRecord& a = h.startInArea(6, 6, 1, 1);
            a.map[4][5].weaponType = 2;
            a.enemies[1] = enemyAt("哨兵", 1, 3, 3);
            h.character(U'v');
            h.character(U'n');
            byMenu != 0 ? h.menu(c.item) : h.character(c.key);
            said[byMenu] = h.messageLine();
        }
        EXPECT_EQ(said[1], said[0]) << static_cast<int>(c.key);
        EXPECT_FALSE(said[1].empty());
    }
}
