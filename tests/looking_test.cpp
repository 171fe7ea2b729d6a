// Looking along a direction: what is heard, in which order, and where the
// look stops.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/platform.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {
// Sets only the name and position of an enemy slot; every other field keeps what the harness gave
// it.
void placeEnemy(AreaRecord& a, int slot, const char* name, int x, int y) {
    a.enemies[slot].name = name;
    a.enemies[slot].x = x;
    a.enemies[slot].y = y;
}

// One look: the player's cell, the arrow key pressed with Ctrl, a builder that changes the area
// after the player is placed, and the first message expected.
struct LookCase {
    const char* what;
    int playerX, playerY;
    int key;
    std::function<void(AreaRecord&)> build;
    const char* expected;
};
}  // namespace

TEST(Looking, ReportsEverythingAlongTheLineUpToTheFirstObstacle) {
    const LookCase cases[] = {
        {"the player's example: enemy, item, obstacle, nothing behind it", 5, 2, kKeyUp,
         [](AreaRecord& a) {
             // Y grows northward. From (5,2) the enemy at (5,3) is 1 step away and the obstacle at
             // (5,6) is 4, while (5,8) and (5,9) lie past the obstacle and go unheard. Enemies end
             // with an ASCII semicolon and everything else with a full-width one.
             placeEnemy(a, 1, "哨兵", 5, 3);
             a.cell(5, 4).weaponType = 2;
             a.cell(5, 6).kind = kObstacle;
             a.cell(5, 6).objectName = "书架";
             a.cell(5, 8).weaponType = 1;
             placeEnemy(a, 2, "巡逻兵", 5, 9);
         },
         "北：1步远有哨兵;2步远有手枪；4步远有书架；"},
        {"west from column 1", 1, 5, kKeyLeft, [](AreaRecord&) {}, "西："},
        {"north from the top row", 4, 10, kKeyUp, [](AreaRecord&) {}, "北："},
        {"south to the edge with nothing on the way", 3, 3, kKeyDown, [](AreaRecord&) {}, "南："},
        {"a tree next to the player", 5, 5, kKeyUp,
         [](AreaRecord& a) {
             a.cell(5, 6).kind = kObstacle;
             a.cell(5, 6).objectName = "树木";
             a.cell(5, 7).weaponType = 1;
         },
         "北：1步远有树木；"},
        {"an unnamed obstacle stops the look silently", 2, 5, kKeyRight,
         [](AreaRecord& a) {
             // The obstacle two steps east has no objectName, so it ends the look without a word
             // and hides the weapon at (6,5).
             a.cell(4, 5).kind = kObstacle;
             a.cell(6, 5).weaponType = 1;
         },
         "东："},
        {"all four items of an unnamed cell, tool first", 5, 5, kKeyDown,
         [](AreaRecord& a) {
             // These are set in weapon, supply, armor, tool order, yet heard tool first, each 3
             // steps from (5,5) down to (5,2).
             MapCell& c = a.cell(5, 2);
             c.weaponType = 1;
             c.supplyType = 1;
             c.armorType = 1;
             c.toolType = 1;
         },
         "南：3步远有小钥匙；3步远有匕首；3步远有恢复剂-I；3步远有皮甲；"},
        {"a hazard before the name of its cell", 5, 5, kKeyLeft,
         [](AreaRecord& a) {
             a.cell(3, 5).hazardType = 1;
             a.cell(3, 5).objectName = "地道";
         },
         "西：2步远有火坑；2步远有地道；"},
        {"a named container hides its items; its switch is heard", 5, 5, kKeyRight,
         [](AreaRecord& a) {
             // The container cell's tool stays unheard. The switch at (8,5) is heard by the name
             // in its switches slot, not in the cell.
             a.cell(6, 5).objectName = "抽屉";
             a.cell(6, 5).containerName = "抽屉";
             a.cell(6, 5).toolType = 1;
             a.cell(8, 5).switchNumber = 2;
             a.switches[2].name = "开关";
         },
         "东：1步远有抽屉；3步远有开关；"},
        {"an item in a doorway is hidden by the door, and the exit does not stop the look", 5, 1, kKeyUp,
         [](AreaRecord& a) {
             // A passage is heard by name but does not end the look, so the armor one step further
             // counts while the weapon in the doorway does not.
             a.cell(5, 2).kind = kPassage;
             a.cell(5, 2).objectName = "门";
             a.cell(5, 2).weaponType = 1;
             a.cell(5, 3).armorType = 2;
         },
         "北：1步远有门；2步远有铁甲；"},
        {"two enemies in one cell are heard as the first slot only", 5, 5, kKeyUp,
         [](AreaRecord& a) {
             placeEnemy(a, 3, "疯狼", 5, 7);
             placeEnemy(a, 4, "哨兵", 5, 7);
         },
         "北：2步远有疯狼;"},
        {"an enemy on the obstacle is heard, the one behind it is not", 5, 5, kKeyDown,
         [](AreaRecord& a) {
             // On the obstacle's own cell, the obstacle's name comes before the enemy standing
             // there, and the enemy one step beyond is cut off.
             a.cell(5, 3).kind = kObstacle;
             a.cell(5, 3).objectName = "石柱";
             placeEnemy(a, 1, "哨兵", 5, 3);
             placeEnemy(a, 2, "疯狼", 5, 2);
         },
         "南：2步远有石柱；2步远有哨兵;"},
        // Every slot is searched at every distance: an enemy in a lower slot
        // standing further away is still heard.
        {"enemies are heard at their distance whatever their slots", 1, 1, kKeyRight,
         [](AreaRecord& a) {
             placeEnemy(a, 1, "哨兵", 6, 1);
             placeEnemy(a, 2, "疯狼", 3, 1);
             placeEnemy(a, 9, "巡逻兵", 10, 1);
         },
         "东：2步远有疯狼;5步远有哨兵;9步远有巡逻兵;"},
        {"an enemy off the line is not heard", 5, 5, kKeyUp, [](AreaRecord& a) { placeEnemy(a, 1, "哨兵", 6, 7); },
         "北："},
    };
    for (const LookCase& c : cases) {
        Harness h;
        AreaRecord& a = h.startInArea(10, 10, c.playerX, c.playerY);
        c.build(a);
        h.key(c.key, kCtrl);
        const std::vector<std::string> said = h.messages();
        ASSERT_FALSE(said.empty()) << c.what;
        EXPECT_EQ(said.front(), c.expected) << c.what;
        // Only a look that found nothing, its prefix alone, is followed by
        // the steps to the wall.
        const bool empty = c.expected == std::string("北：") || c.expected == std::string("南：") ||
                           c.expected == std::string("西：") || c.expected == std::string("东：");
        // An empty look gives two messages, the prefix and then the steps to the wall; any look
        // that found something gives one.
        EXPECT_EQ(said.size(), empty ? 2u : 1u) << c.what;
        EXPECT_TRUE(h.sounds().empty()) << c.what;
    }
}

TEST(Looking, CostsNoTimeAndIsShownWhateverTheSettings) {
    Harness h;
    AreaRecord& a = h.startInArea(4, 4, 1, 1);
    a.cell(1, 3).weaponType = 1;
    // Instant information is off and the player is mid-step, yet the look must still be shown and
    // leave playerBusy as it was.
    h.prefs.instantInfoOff = 1;
    h.s.playerBusy = 1;  // in the middle of a step
    const auto before = std::make_unique<AreaRecord>(a);
    h.key(kKeyUp, kCtrl);
    EXPECT_EQ(h.messageLine(), "北：2步远有匕首；");
    EXPECT_EQ(h.s.playerBusy, 1);
    EXPECT_TRUE(h.said("timer").empty());
    EXPECT_EQ(h.s.currentArea, *before);
}
