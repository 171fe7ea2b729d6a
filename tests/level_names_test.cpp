// The English of the names the level data shows: one table per chapter,
// read strictly against the chapter it translates, and complete for every
// chapter the game carries.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "chapters/level_loader.h"
#include "chapters/level_names.h"
#include "types/type_tables.h"
#include "world/game_state.h"

using namespace vaskelith;

namespace {

// Fixture whose only help turns chapter text into ChapterData, so each test starts from a parsed
// chapter.
class LevelNamesTest : public ::testing::Test {
protected:
    ChapterData chapter(const std::string& text) {
        ChapterLoad load = parseChapter("chapter.txt", text, builtInContent());
        // ADD_FAILURE records the parse error and lets the test go on; the std::get below then
        // throws std::bad_variant_access, which gtest reports as a failure of the test body.
        if (auto* error = std::get_if<LevelError>(&load)) ADD_FAILURE() << error->text();
        return std::get<ChapterData>(std::move(load));
    }

};

// A corridor with a pillar and a door to a room whose container is heard
// by a name of its own.
const std::string kChapter =
    "chapter 1\n"                                // 1
    "area 1\n"                                   // 2
    "  name 走廊\n"                              // 3
    "  width 3\n"                                // 4
    "  height 2\n"                               // 5
    "  soundSet 1\n"                             // 6
    "  combatZone 0\n"                           // 7
    "  music js1\n"                              // 8
    "  floorSound 0\n"                           // 9
    "  stepTime 200\n"                           // 10
    "map\n"                                      // 11
    "  2 .DT\n"                                  // 12
    "  1 ...\n"                                  // 13
    "obstacles\n"                                // 14
    "  T 石柱\n"                                 // 15
    "exits\n"                                    // 16
    "  D 门 door1 to 2 E\n"                      // 17
    "area 2\n"                                   // 18
    "  name 小房间\n"                            // 19
    "  width 2\n"                                // 20
    "  height 1\n"                               // 21
    "  soundSet 0\n"                             // 22
    "  combatZone 0\n"                           // 23
    "  music js1\n"                              // 24
    "  floorSound 2\n"                           // 25
    "  stepTime 200\n"                           // 26
    "map\n"                                      // 27
    "  1 EK\n"                                   // 28
    "exits\n"                                    // 29
    "  E 门 door1 to 1 D\n"                      // 30
    "containers\n"                               // 31
    "  K 抽屉 holds tool 小钥匙 object 书桌\n";  // 32

const std::string kTable =
    "# chapter 1\n"          // 1
    "走廊 = Corridor\n"      // 2
    "石柱 = Stone pillar\n"  // 3
    "\n"                     // 4
    "门 = Door\n"            // 5
    "小房间 = Small room\n"  // 6
    "抽屉 = Drawer\n"        // 7
    "书桌=Desk\n";           // 8

}  // namespace

TEST_F(LevelNamesTest, EveryNameAnAreaOrCellShowsCountsOnceWithItsFirstLine) {
    std::vector<std::pair<std::string, int>> shown;
    for (const ShownName& n : namesShown(chapter(kChapter))) shown.emplace_back(n.name, n.line);
    // The container's own name and the name it is heard by both count.
    const std::vector<std::pair<std::string, int>> expected = {{"走廊", 2},    {"门", 17},   {"石柱", 15},
                                                               {"小房间", 18}, {"抽屉", 32}, {"书桌", 32}};
    EXPECT_EQ(shown, expected);
}

TEST_F(LevelNamesTest, ATableGivesTheEnglishOfEachNameAndLeavesOtherNamesAlone) {
    const LevelNamesLoad load = parseLevelNames("names.txt", kTable, chapter(kChapter));
    ASSERT_TRUE(std::holds_alternative<LevelNames>(load)) << std::get<LevelError>(load).text();
    const LevelNames& names = std::get<LevelNames>(load);
    EXPECT_EQ(englishName(names, "石柱"), "Stone pillar");
    EXPECT_EQ(englishName(names, "书桌"), "Desk");
    // A name missing from the table comes back unchanged, whether it is Latin or a Chinese name
    // the chapter never shows.
    EXPECT_EQ(englishName(names, "Lin"), "Lin");
    EXPECT_EQ(englishName(names, "哨兵"), "哨兵");
}

TEST_F(LevelNamesTest, RefusesEachFaultNamingItsLine) {
    const ChapterData data = chapter(kChapter);
    const struct {
        const char* what;
        std::string table;
        std::string says;
    } cases[] = {
        {"no equals sign", kTable + "大门 Gate\n", "names.txt:9: expected \"name = English\""},
        {"no name", kTable + " = Gate\n", "names.txt:9: the name before \"=\" is empty"},
        {"no English", kTable + "大门 =\n", "names.txt:9: the English of \"大门\" is empty"},
        {"still Chinese", kTable + "大门 = 大门\n", "names.txt:9: the English of \"大门\" is still Chinese"},
        {"a name twice", kTable + "门 = Gate\n", "names.txt:9: \"门\" again (first on line 5)"},
        {"a name the chapter lacks", kTable + "大门 = Gate\n", "names.txt:9: \"大门\" is no name of chapter.txt"},
        {"a name without English",
         "走廊 = Corridor\n石柱 = Stone pillar\n门 = Door\n小房间 = Small room\n书桌 = Desk\n",
         "chapter.txt:32: \"抽屉\" has no English name in names.txt"},
    };
    for (const auto& c : cases) {
        const LevelNamesLoad load = parseLevelNames("names.txt", c.table, data);
        // This ASSERT ends the whole test at the first table that is accepted, because it returns
        // from the test body.
        ASSERT_TRUE(std::holds_alternative<LevelError>(load)) << c.what << ": accepted";
        const std::string said = std::get<LevelError>(load).text();
        // rfind at position 0 matches only at the start, so this is a prefix check: the error text
        // may say more after the expected words.
        EXPECT_EQ(said.rfind(c.says, 0), 0u) << c.what << ": " << said << "\nexpected: " << c.says;
    }
}

// Every chapter the game carries has its table, and the table gives every
// name the chapter can show exactly one English name.
TEST_F(LevelNamesTest, EveryBuiltInChapterHasEnglishForEveryName) {
    int chapters = 0;
    for (int n = 1; n <= kChapterCount; ++n) {
        const std::optional<ChapterLoad> load = loadChapter(n, builtInContent());
        if (!load) continue;
        ++chapters;
        ASSERT_TRUE(std::holds_alternative<ChapterData>(*load)) << std::get<LevelError>(*load).text();
        const ChapterData& data = std::get<ChapterData>(*load);
        // The table is checked against the chapter just parsed, so a table that no longer matches
        // its chapter fails here.
        const std::optional<LevelNamesLoad> names = loadLevelNames(n, data);
        ASSERT_TRUE(names.has_value()) << levelNamesFileName(n) << " is not built in";
        ASSERT_TRUE(std::holds_alternative<LevelNames>(*names)) << std::get<LevelError>(*names).text();
        const LevelNames& table = std::get<LevelNames>(*names);
        // Equal counts rule out entries beyond the names shown. The loop below then rules out
        // names without English, since englishName returns a missing name unchanged.
        EXPECT_EQ(table.english.size(), namesShown(data).size()) << levelNamesFileName(n);
        for (const ShownName& shown : namesShown(data))
            EXPECT_NE(englishName(table, shown.name), shown.name) << levelNamesFileName(n) << ": " << shown.name;
    }
    EXPECT_EQ(chapters, kChapterCount);
}
