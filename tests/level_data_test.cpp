// The level data files: the loader's strictness, what the format can say,
// and how a chapter is written into the area table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "chapters/level_data.h"
#include "chapters/level_loader.h"
#include "chapters/level_view.h"
#include "types/type_tables.h"
#include "world/embedded_data.h"
#include "world/game_state.h"
#include "world/resets.h"

using namespace vaskelith;

namespace {

// Each test gets a fresh state built from the built-in content. parse() always names the file
// "test.txt", so the fault tests can check the message prefix exactly.
class LevelData : public ::testing::Test {
protected:
    // Names in the text (enemy, supply, tool types) are looked up in s.content().
    ChapterLoad parse(const std::string& text) { return parseChapter("test.txt", text, s.content()); }

    // s is declared after state and so is initialised after it. Reordering these two members would
    // bind s to a null pointer.
    std::unique_ptr<GameState> state = createGameState(builtInContent());
    GameState& s = *state;
};

// Two areas joined by a pair of doors; every fault case below changes one
// thing in it.
const std::string kBase =
    "chapter 1\n"            // 1
    "area 1\n"               // 2
    "  name 走廊\n"          // 3
    "  width 3\n"            // 4
    "  height 2\n"           // 5
    "  soundSet 1\n"         // 6
    "  combatZone 0\n"       // 7
    "  music js1\n"          // 8
    "  floorSound 0\n"       // 9
    "  stepTime 200\n"       // 10
    "map\n"                  // 11
    "  2 .D.\n"              // 12
    "  1 ...\n"              // 13
    "exits\n"                // 14
    "  D 门 door1 to 2 E\n"  // 15
    "area 2\n"               // 16
    "  name 小房间\n"        // 17
    "  width 4\n"            // 18
    "  height 3\n"           // 19
    "  soundSet 0\n"         // 20
    "  combatZone 1\n"       // 21
    "  music js1\n"          // 22
    "  floorSound 2\n"       // 23
    "  stepTime 200\n"       // 24
    "map\n"                  // 25
    "  3 ....\n"             // 26
    "  2 E...\n"             // 27
    "  1 ..s.\n"             // 28
    "exits\n"                // 29
    "  E 门 door1 to 1 D\n"  // 30
    "items\n"                // 31
    "  s supply 恢复剂-I\n"  // 32
    "enemies\n"              // 33
    "  哨兵 at 2,2\n";       // 34

// Only the first occurrence is replaced. If the text is missing, the current test fails and the
// text comes back unchanged, so a mistyped fault case cannot pass by parsing the untouched base.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Zero or negative times give an empty string.
std::string repeated(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line;
    return out;
}

}  // namespace

TEST_F(LevelData, TheBaseFileLoads) {
    const ChapterLoad load = parse(kBase);
    // On failure the message shows the loader's own error text.
    ASSERT_TRUE(std::holds_alternative<ChapterData>(load)) << std::get<LevelError>(load).text();
    EXPECT_EQ(std::get<ChapterData>(load).areas.size(), 2u);
}

TEST_F(LevelData, FaultsNameTheFileTheLineAndWhatIsWrong) {
    struct Case {
        std::string text;
        int line;
        std::string says;
    };
    std::string areas51 = "chapter 1\n";
    for (int i = 1; i <= 51; ++i)
        areas51 +=
            "area " + std::to_string(i) +
            "\nname a\nwidth 1\nheight 1\nsoundSet 0\ncombatZone 0\nmusic js1\nfloorSound 0\nstepTime 200\nmap\n1 .\n";
    const Case cases[] = {
        {replaced(kBase, "music js1\n  floorSound 0", "musik js1\n  floorSound 0"), 8, "unknown key \"musik\""},
        {replaced(kBase, "哨兵 at 2,2", "哨兵 at 2,2 speed 3"), 34, "unknown key \"speed\""},
        {replaced(kBase, "music js1\n  floorSound 0", "music ../js1\n  floorSound 0"), 8, "is not a plain name"},
        {replaced(kBase, "door1 to 2 E", "door1 to 2 E colour red"), 15, "unknown key \"colour\""},
        {replaced(kBase, "哨兵 at", "哨王 at"), 34, "no enemy type \"哨王\""},
        {replaced(kBase, "哨兵 at", "13 at"), 34, "no enemy type \"13\""},
        {replaced(kBase, "supply 恢复剂-I", "supply 恢复剂-IX"), 32, "no supply type"},
        {replaced(kBase, "door1 to 2 E", "door1 to 3 E"), 15, "leads to area 3, but the chapter has areas 1..2"},
        {replaced(kBase, "door1 to 2 E", "door1 to 2 5,1"), 15, "(5,1) lies outside area 小房间"},
        {replaced(kBase, "  3 ....", "  3 E..."), 15, "must appear exactly once"},
        {replaced(kBase, "door1 to 2 E", "door1 to 2 E lock 40"), 15, "no tool type 40"},
        {replaced(kBase, "哨兵 at 2,2", "哨兵 at 5,2"), 34, "outside the area"},
        {replaced(kBase, "哨兵 at 2,2", "哨兵 at 2,2 west 1 east 9"), 34, "east 9 lies outside the area"},
        {replaced(kBase, "width 3", "width 61"), 4, "outside 1..60"},
        {replaced(kBase, "stepTime 200", "stepTime 250000750"), 10, "stepTime 250000750 is outside 1..10000 ms"},
        {replaced(kBase, "stepTime 200", "stepTime 0"), 10, "stepTime 0 is outside 1..10000 ms"},
        {replaced(kBase, "  2 .D.", "  2 .D.."), 12, "has 4 cells, the area is 3 wide"},
        {replaced(kBase, "  1 ..s.", "  1 ..q."), 28, "'q' at (3,1) is not defined"},
        {replaced(kBase, "  s supply 恢复剂-I\n", "  s supply 恢复剂-I\n  t tool 小钥匙\n"), 33,
         "'t' is defined but not on the map"},
        {replaced(kBase, "area 2", "area 3"), 16, "expected area 2"},
        {replaced(kBase, "  height 3\n", ""), 24, "\"height\" must come before the sections"},
        {kBase + repeated("  哨兵 at 1,1\n", 9), 43, "at most 9 enemies (a saved game names an enemy's body"},
        {replaced(kBase, "  3 ....\n  2 E...\n  1 ..s.\nexits", "  3 ffff\n  2 E...\n  1 ffs.\nexits") +
             "hazards\n  f 火坑\n",
         36, "at most 5 hazards"},
        {replaced(kBase, "  3 ....\n  2 E...\n  1 ..s.\nexits", "  3 abcd\n  2 E...\n  1 efs.\nexits") +
             "switches\n  a 按钮 controls E\n  b 按钮 controls E\n  c 按钮 controls E\n  d 按钮 controls E\n"
             "  e 按钮 controls E\n  f 按钮 controls E\n",
         41, "at most 5 switches"},
        {areas51, 1 + 50 * 11 + 1, "at most 50 areas"},
    };
    // Every case must be rejected, naming test.txt and the expected line. The message must contain
    // the expected text, and text() must begin with "test.txt:<line>: ".
    for (const Case& c : cases) {
        const ChapterLoad load = parse(c.text);
        ASSERT_TRUE(std::holds_alternative<LevelError>(load)) << "accepted, expected: " << c.says;
        const LevelError& error = std::get<LevelError>(load);
        EXPECT_EQ(error.file, "test.txt");
        EXPECT_EQ(error.line, c.line) << error.text();
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.text() << "\nexpected: " << c.says;
        EXPECT_EQ(error.text().rfind("test.txt:" + std::to_string(c.line) + ": ", 0), 0u) << error.text();
    }
}

// A middle room with a desk, a locked drawer holding the password paper, an
// electric box and a patrolling mole, written out field by field.
TEST_F(LevelData, TheFormatBuildsARoomExactlyAsWrittenByHand) {
    // Map rows run from north (y 10) down to y 1, columns from x 1. 'f' is (4,8), 'd' is (8,8),
    // the desk covers (6..8,7) and the door is (1,1).
    const std::string text =
        "chapter 3\n"
        "area 1\n name 中房间\n width 8\n height 10\n soundSet 0\n combatZone 1\n music js2\n"
        " floorSound 2\n stepTime 200\n"
        "map\n"
        "  10 ........\n   9 ........\n   8 ...f...d\n   7 .....TTT\n   6 ........\n"
        "   5 ........\n   4 ........\n   3 ........\n   2 ........\n   1 D.......\n"
        "obstacles\n  T 书桌\n"
        "exits\n  D 门 door1 to 2 9,2\n"
        "containers\n  d 抽屉 lock 1 sound drawer1 holds tool 密码纸\n"
        "hazards\n  f 电箱\n"
        "enemies\n  寄生地鼠 at 5,5 west 3 east 6 heading east\n"
        "area 2\n name 二楼窄道\n width 22\n height 2\n soundSet 1\n combatZone 1\n music js2\n"
        " floorSound 0\n stepTime 200\n"
        "map\n  2 ........D.............\n  1 ......................\n"
        "exits\n  D 门 door1 to 1 D\n";
    const ChapterLoad load = parse(text);
    ASSERT_TRUE(std::holds_alternative<ChapterData>(load)) << std::get<LevelError>(load).text();
    writeChapter(std::get<ChapterData>(load), s);

    AreaRecord expected;
    expected.name = "中房间";
    expected.width = 8;
    expected.height = 10;
    expected.soundSet = 0;
    expected.combatZone = 1;
    expected.music = "js2";
    // Every cell inside the area takes the area's floor sound and step time.
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 10; ++y) {
            expected.map[x][y].floorSound = 2;
            expected.map[x][y].stepTime = 200;
        }
    MapCell& door = expected.map[1][1];
    // The exit target 9,2 is area 2's 'D', tenth... rather the ninth character of its top row, row
    // 2.
    door.kind = kPassage;
    door.exitArea = 2;
    door.exitX = 9;
    door.exitY = 2;
    door.objectName = "门";
    door.exitSound = "door1";
    for (int x = 6; x <= 8; ++x) {
        expected.map[x][7].kind = kObstacle;
        expected.map[x][7].objectName = "书桌";
    }
    MapCell& drawer = expected.map[8][8];
    drawer.containerName = "抽屉";
    // The container's name also fills objectName. "sound drawer1" is stored in exitSound, and 密码纸
    // becomes tool type 21.
    drawer.objectName = "抽屉";
    drawer.lockNumber = 1;
    drawer.toolType = 21;
    drawer.exitSound = "drawer1";
    // The box marker gets hazard type 2, and its trap slot sits on the marker since no slot
    // position is given.
    expected.map[4][8].hazardType = 2;
    // 寄生地鼠 resolves to enemy type 9, with its patrol bounds and heading copied from the line.
    expected.enemies[1] = s.content().enemyTypes[9];
    expected.enemies[1].x = 5;
    expected.enemies[1].y = 5;
    expected.enemies[1].patrolWest = 3;
    expected.enemies[1].patrolEast = 6;
    expected.enemies[1].heading = PatrolHeading::East;
    expected.traps[1] = s.content().trapTypes[2];
    expected.traps[1].x = 4;
    expected.traps[1].y = 8;

    // The whole record is compared, so any field the writer sets beyond those listed here makes
    // the test fail.
    EXPECT_TRUE(s.areas[1] == expected);
    // Area 2's exit "to 1 D" resolves to area 1's door at (1,1).
    EXPECT_EQ(s.areas[2].map[9][2].exitArea, 1);
    EXPECT_EQ(s.areas[2].map[9][2].exitX, 1);
    EXPECT_EQ(s.areas[2].map[9][2].exitY, 1);
    // Area 3 is beyond this chapter's two areas and stays equal to blankArea.
    EXPECT_TRUE(s.areas[3] == s.blankArea);
}

TEST_F(LevelData, SwitchesPasswordsWaterAndHazardsWithoutOrAwayFromTheirMarkers) {
    const std::string text =
        "chapter 4\n"
        "area 1\n name 地牢\n width 6\n height 4\n soundSet 1\n combatZone 0\n music js3\n"
        " floorSound 6\n stepTime 250\n"
        "map\n  4 M...g.\n  3 ......\n  2 b.a..P\n  1 ...h..\n"
        "exits\n"
        "  M 机械门 door2 to 2 1,1 water\n"
        "  P 地牢大门 door3 to 2 1,1 password 1 holds weapon 2 object 大门\n"
        "containers\n  g 石坛 holds tool 绿钥匙\n"
        "hazards\n  a 硫酸池 slot 3,4\n  h 电箱 noslot\n"
        "switches\n  b 按钮 controls M\n  c 开关 controls g\n"
        "area 2\n name 管道\n width 1\n height 2\n soundSet 0\n combatZone 0\n music waterpipe\n"
        " floorSound 5\n stepTime 600\n environment water\n"
        "map\n  2 c\n  1 D\n"
        "obstacles\n  c 石墙\n"
        "exits\n  D 管口 enterpipe to 1 M\n";
    // The switch "c" of area 1 stands nowhere: the map has no 'c'.
    const ChapterLoad bad = parse(text);
    // The text is first rejected because switch 'c' has no cell.
    ASSERT_TRUE(std::holds_alternative<LevelError>(bad));
    EXPECT_NE(std::get<LevelError>(bad).message.find("'c' is defined but not on the map"), std::string::npos);

    // Placing 'c' at (1,1) makes the same text load.
    const ChapterLoad load = parse(replaced(text, "  1 ...h..", "  1 c..h.."));
    ASSERT_TRUE(std::holds_alternative<ChapterData>(load)) << std::get<LevelError>(load).text();
    writeChapter(std::get<ChapterData>(load), s);
    const AreaRecord& a = s.areas[1];

    // "water" on the exit affects only its own cell; the neighbouring cell stays without
    // environment.
    EXPECT_EQ(a.map[1][4].environment, kWater);
    EXPECT_EQ(a.map[2][4].environment, Environment::None);
    // On an exit line, "password", "holds" and "object" fill the cell directly. containerName
    // stays empty because no container line names it.
    EXPECT_EQ(a.map[6][2].passwordNumber, 1);
    EXPECT_EQ(a.map[6][2].weaponType, 2);
    EXPECT_EQ(a.map[6][2].objectName, "大门");
    EXPECT_EQ(a.map[6][2].containerName, "");

    // Switches are numbered in the order listed and wired both ways.
    EXPECT_EQ(a.switches[1].name, "按钮");
    // Switch 'b' at (1,2) controls M at (1,4): the switch cell gets switchNumber 1, and the target
    // gets requiredSwitch 1.
    EXPECT_EQ(a.switches[1].targetX, 1);
    EXPECT_EQ(a.switches[1].targetY, 4);
    EXPECT_EQ(a.map[1][2].switchNumber, 1);
    EXPECT_EQ(a.map[1][4].requiredSwitch, 1);
    EXPECT_EQ(a.switches[2].name, "开关");
    EXPECT_EQ(a.switches[2].onTicks, 40);
    EXPECT_EQ(a.map[1][1].switchNumber, 2);
    // Switch 'c' at (1,1) controls the altar 'g' at (5,4).
    EXPECT_EQ(a.map[5][4].requiredSwitch, 2);

    // The acid pool hurts at (3,4) but is heard at (3,2); the box is only heard.
    EXPECT_EQ(a.map[3][2].hazardType, 3);
    EXPECT_EQ(a.map[3][4].hazardType, 0);
    EXPECT_EQ(a.traps[1].name, "硫酸池");
    EXPECT_EQ(a.traps[1].x, 3);
    EXPECT_EQ(a.traps[1].y, 4);
    // "noslot" gives the marker its hazard type but fills no trap slot, so traps[2] keeps an empty
    // name.
    EXPECT_EQ(a.map[4][1].hazardType, 2);
    EXPECT_EQ(a.traps[2].name, "");

    // An area-wide environment makes every cell water, exits and walls too.
    EXPECT_EQ(s.areas[2].map[1][1].environment, kWater);
    EXPECT_EQ(s.areas[2].map[1][2].environment, kWater);
    // The pipe's exit cell is still a passage while being water.
    EXPECT_EQ(s.areas[2].map[1][1].kind, kPassage);
}

TEST_F(LevelData, EveryBuiltInChapterFileLoads) {
    int files = 0;
    for (const EmbeddedFile& file : embeddedFiles()) {
        const std::string path = file.path;
        // Only embedded files whose path starts with "levels/chapter" are parsed. At least one
        // must exist, and chapter 1 must load through loadChapter.
        if (path.rfind("levels/chapter", 0) != 0) continue;
        ++files;
        const ChapterLoad load = parseChapter(path, std::string_view(file.bytes, file.size), s.content());
        EXPECT_TRUE(std::holds_alternative<ChapterData>(load)) << std::get<LevelError>(load).text();
    }
    EXPECT_GE(files, 1);
    const auto chapter1 = loadChapter(1, s.content());
    ASSERT_TRUE(chapter1.has_value());
    EXPECT_TRUE(std::holds_alternative<ChapterData>(*chapter1));
}

TEST_F(LevelData, ChaptersWithoutDataWriteNothing) {
    // loadChapter gives an empty result where no file exists. For those chapters, including 0 and
    // negatives, every area entry must stay blank.
    for (int chapter : {0, 2, 3, 4, 5, 99, -1}) {
        // A chapter whose file is built in is held by its own test.
        if (loadChapter(chapter, s.content())) continue;
        fillChapterAreas(s, chapter);
        for (int i = 1; i <= kAreaCount; ++i) ASSERT_TRUE(s.areas[i] == s.blankArea) << "chapter " << chapter;
    }
}

TEST_F(LevelData, BuildingChapterOneTwiceGivesTheSameAreasAndLeavesOutsideCellsBlank) {
    fillChapterAreas(s, 1);
    // The copy lives on the heap. Comparing after resetChapter and a rebuild shows that the build
    // depends on nothing left over from before.
    const auto first = std::make_unique<Array1<AreaRecord, kAreaCount>>(s.areas);
    resetChapter(s);
    fillChapterAreas(s, 1);
    EXPECT_TRUE(s.areas == *first);

    const MapCell blank{};
    for (int i = 1; i <= kAreaCount; ++i) {
        const AreaRecord& a = s.areas[i];
        // Every cell outside an area's width and height must equal a default MapCell.
        for (int x = 1; x <= kMapSize; ++x)
            for (int y = 1; y <= kMapSize; ++y)
                if (!a.inside(x, y)) {
                    ASSERT_TRUE(a.map[x][y] == blank) << "area " << i << " " << x << "," << y;
                }
    }
}

TEST_F(LevelData, TheJsonDumpHasEveryRowEveryFilledCellAndEverySlot) {
    fillChapterAreas(s, 1);
    const std::string json = chapterAreasToJson(s, 1);
    auto count = [&](const std::string& what) {
        int n = 0;
        for (auto at = json.find(what); at != std::string::npos; at = json.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(json.rfind("{\"chapter\": 1, \"areas\": [{\"index\": 1, \"name\": \"走廊\"", 0), 0u);
    // One "index" object per area entry: 50 in all, filled or not.
    EXPECT_EQ(count("{\"index\": "), 50);
    int cells = 0;
    int slots = 0;
    for (const AreaRecord& a : s.areas) {
        cells += a.width * a.height;
        for (const EnemyRecord& e : a.enemies) slots += !e.name.empty();
        for (const TrapRecord& t : a.traps) slots += !t.name.empty();
        for (const SwitchRecord& w : a.switches) slots += !w.name.empty();
    }
    // One "x" object per inside cell, and one "slot" object per named enemy, trap or switch.
    EXPECT_EQ(count("{\"x\": "), cells);
    EXPECT_EQ(count("{\"slot\": "), slots);
}

TEST_F(LevelData, TheDrawnMapShowsNorthAtTheTopAndSaysWhatIsWhere) {
    fillChapterAreas(s, 1);
    const std::string drawing = drawChapterAreas(s);
    // The narrow passage: the iron key, two fire pits, the door at the east end.
    const std::string passage =
        "== 11 窄道  5x1  soundSet 0  combatZone 0  music js1  floor 0/200\n"
        "    12345\n"
        "  1 i^.^>\n"
        "    (1,1) item tool 铁钥匙\n"
        "    (2,1) hazard marker 火坑\n"
        "    (4,1) hazard marker 火坑\n"
        "    (5,1) exit 小门 -> area 10 (3,6) sound door1\n"
        "    hazard 1 火坑 at (2,1)\n"
        "    hazard 2 火坑 at (4,1)\n";
    // On failure, 400 characters from area 11's header are printed.
    EXPECT_NE(drawing.find(passage), std::string::npos) << drawing.substr(drawing.find("== 11"), 400);
    // The first corridor's locked north door is the top row.
    EXPECT_NE(drawing.find("    123\n 20 .L.\n 19 ...\n"), std::string::npos);
    EXPECT_NE(drawing.find("enemy 1 狂人 at (3,8) patrol x 2..4 y 3..8 heading east"), std::string::npos);
}
