// The content checks on small chapters: each convention broken once, and
// the fault named with the line that placed what is at fault.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "checks/content_checks.h"
#include "types/type_tables.h"
#include "world/game_state.h"

using namespace vaskelith;

namespace {

// Only the number, name and size vary. Sound set, combat zone, music, floor sound and step time
// are the same in every fixture area, and the header ends with the map line that the rows follow.
std::string areaHeader(int n, const char* name, int width, int height) {
    return "area " + std::to_string(n) + "\nname " + name + "\nwidth " + std::to_string(width) + "\nheight " +
           std::to_string(height) + "\nsoundSet 1\ncombatZone 1\nmusic js1\nfloorSound 2\nstepTime 200\nmap\n";
}

// A corridor with a wall in its top row and a pocket behind walls at its
// east end, and the madman's room behind a door. The player starts at (1,1).
const std::string kRows = "3 ..X.X.\n2 .....X\n1 ..D...\n";
// The door at (3,1) of area 1 leads to the D cell of area 2, whose door leads back to this one;
// the door case breaks this pairing by naming coordinates instead.
const std::string kDoor = "D 门 door1 to 2 D";

// Each case's sections go after area 1's exits, so their hazards, items and enemies belong to area
// 1. Area 2, the last area, always holds 狂人 as the final enemy.
std::string chapter(const std::string& rows, const std::string& sections, const std::string& door = kDoor) {
    return "chapter 1\n" + areaHeader(1, "走廊", 6, 3) + rows + "obstacles\nX 石墙\nexits\n" + door + "\n" + sections +
           areaHeader(2, "卧室", 3, 1) + "1 D..\nexits\nD 门 door1 to 1 D\nenemies\n狂人 at 3,1\n";
}

// A parse error fails the test outright and yields no faults. The trailing 1, 1 is the start cell
// (1,1), as the fire-pit case's message shows.
std::vector<LevelError> faultsOf(const std::string& text) {
    const ChapterLoad load = parseChapter("fixture.txt", text, builtInContent());
    if (const LevelError* error = std::get_if<LevelError>(&load)) {
        ADD_FAILURE() << error->text();
        return {};
    }
    return checkChapterContent(std::get<ChapterData>(load), 1, 1);
}

int lineOf(const std::string& text, const std::string& what) {
    int line = 1;
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    for (std::size_t i = 0; i < at && at != std::string::npos; ++i) line += text[i] == '\n';
    return line;
}

}  // namespace

// With lock 5 on the door, the fixture is sound only if the 野男's body supplies tool 5; any fault
// at all fails the test.
TEST(ContentChecks, ASoundChapterHasNoFault) {
    // The wild man's body holds the metal card of the locked door.
    const std::vector<LevelError> faults = faultsOf(chapter(kRows, "enemies\n野男 at 2,2\n", kDoor + " lock 5"));
    for (const LevelError& f : faults) ADD_FAILURE() << f.text();
}

TEST(ContentChecks, EachBrokenConventionIsNamedWithItsLine) {
    struct Case {
        const char* what;
        std::string rows;
        std::string sections;
        const char* faultyLine;  // text of the line the fault must name
        const char* says;
        std::string door = kDoor;
    };
    // (6,3) is closed in by the walls at (5,3) and (6,2). The two lock cases share one fixture
    // because a door locked with no tool must report both the missing tool and the last area left
    // shut behind it.
    const Case cases[] = {
        {"a carrier whose patrol crosses a wall", kRows, "enemies\n寄生蟹 at 1,3 west 1 east 4 heading east\n",
         "寄生蟹 at", "(3,3) of area 1 走廊, on the obstacle 石墙"},
        {"a body in a walled pocket", kRows, "enemies\n野男 at 6,3\n", "野男 at", "where the player cannot get"},
        {"a body on a hazard that always hurts", "3 ..X.X.\n2 .....X\n1 ..D.v.\n",
         "hazards\nv 漩涡\nenemies\n野男 at 5,1\n", "野男 at", "on a hazard that always hurts"},
        {"a body on an item", "3 ..X.X.\n2 ..r..X\n1 ..D...\n", "items\nr supply 恢复剂-II\nenemies\n野男 at 3,2\n",
         "野男 at", "on an item, which it would take the place of"},
        {"a lock without its tool", kRows, "", "D 门 door1 to 2 D lock 3",
         "lock 3 of 门 at (3,1) of area 1 走廊 needs one tool 3", "D 门 door1 to 2 D lock 3"},
        {"the same lock, shut on the way", kRows, "", "D 门 door1 to 2 D lock 3", "stays shut",
         "D 门 door1 to 2 D lock 3"},
        {"a tool that opens nothing", "3 ..X.X.\n2 .k...X\n1 ..D...\n", "items\nk tool 小钥匙\n", "k tool",
         "opens no lock"},
        {"a hazard slot inside a wall", "3 ..X.X.\n2 .f...X\n1 ..D...\n", "hazards\nf 火坑 slot 3,3\n", "f 火坑",
         "hurts at (3,3) of area 1 走廊, on the obstacle 石墙"},
        {"the start on a fire pit", "3 ..X.X.\n2 .....X\n1 f.D...\n", "hazards\nf 火坑\n", "f 火坑",
         "the player starts at (1,1) of area 1 走廊, on a hazard"},
        {"a door that does not lead back", kRows, "", "D 门 door1 to 2 3,1",
         "lands on (3,1) of area 2 卧室, which is not the exit leading back", "D 门 door1 to 2 3,1"},
        {"no way to the last area", "3 ..X.X.\n2 XXXXXX\n1 .XD...\n", "", "area 2",
         "the last area, area 2 卧室, cannot be reached"},
        {"a final enemy out of the last area", kRows, "enemies\n狂人 at 2,2\n", "狂人 at 2,2",
         "the final enemy 狂人 stands in area 1 走廊, not in the last area"},
    };
    // Other faults may appear too. A case passes once any fault names fixture.txt, the expected
    // line and the expected fragment; on failure, all faults are listed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = chapter(c.rows, c.sections, c.door);
        const int line = lineOf(text, c.faultyLine);
        bool found = false;
        std::string all;
        for (const LevelError& f : faultsOf(text)) {
            all += f.text() + "\n";
            found = found || (f.file == "fixture.txt" && f.line == line && f.message.find(c.says) != std::string::npos);
        }
        EXPECT_TRUE(found) << "expected fixture.txt:" << line << ": ..." << c.says << "\ngot:\n" << all;
    }
}
