// Chapter 1 as built from its level data, held against its rows (the checks
// live in tests/chapter_rows.*), and the life of a chapter: the chapter
// table, start, entry, end and the chapter info.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "chapters/chapter_life.h"
#include "chapters/level_data.h"
#include "shell/text.h"
#include "tests/chapter_rows.h"
#include "tests/harness.h"
#include "types/type_tables.h"
#include "world/resets.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {

class ChapterOne : public ::testing::Test {
protected:
    std::unique_ptr<GameState> state = buildChapter(1);
    // s is bound to *state, which works only because state is declared first: members are
    // initialized in declaration order, so swapping the two lines would dereference a still-empty
    // pointer.
    GameState& s = *state;
};

}  // namespace

// The totals can be traced from the rows: cells are the sum of width × height (3×20 + 4×25 + 16×16
// + ... + 9×9 = 1163), exits are the 26 entries of the exitsTo lists, enemies and hazards are the
// 19 and 6 in their counts, and the 14 items are the weapon, armour, supply and tool columns added
// up, with containers left out.
TEST_F(ChapterOne, EveryAreaMatchesItsRowOfTheChapterTable) {
    // clang-format off
    const std::vector<AreaRow> rows = {
        {"走廊", 3, 20, 1, 0, "js1", 0, 200, {2, 3, 4}, 1, 0, 1, 0, 0, 0, 0, {}, {}, {}},
        {"小树林", 4, 25, 1, 0, "woods", 9, 300, {1}, 0, 24, 1, 0, 1, 1, 1, {}, {}, {}},
        {"大厅", 16, 16, 1, 1, "js1", 2, 200, {1, 5, 6}, 0, 8, 0, 0, 1, 0, 0, {{"哨兵", 2}, {"巡逻兵", 2}}, {{"火坑", 1}}, {}},
        {"大房间", 12, 5, 0, 0, "js1", 2, 200, {1, 7}, 0, 0, 1, 1, 0, 0, 1, {}, {{"火坑", 1}}, {}},
        {"小房间", 6, 4, 0, 0, "js1", 2, 200, {3}, 0, 4, 0, 0, 0, 1, 1, {}, {}, {}},
        {"小房间", 6, 4, 0, 0, "js1", 2, 200, {3}, 0, 2, 0, 0, 0, 1, 1, {}, {}, {}},
        {"走廊", 20, 3, 1, 1, "js1", 0, 200, {4, 8}, 0, 0, 0, 0, 0, 0, 0, {{"哨兵", 3}}, {}, {}},
        {"走廊", 3, 22, 1, 1, "js1", 0, 200, {7, 9}, 1, 0, 0, 0, 0, 0, 0, {{"哨兵", 2}, {"巡逻兵", 2}}, {}, {}},
        {"仓库", 10, 10, 1, 1, "js1", 2, 200, {8, 10}, 0, 10, 0, 0, 2, 0, 0, {{"野男", 1}}, {{"电箱", 2}}, {}},
        {"走廊", 3, 12, 1, 0, "js1", 0, 200, {9, 11, 12}, 0, 0, 0, 0, 0, 0, 0, {}, {}, {}},
        {"窄道", 5, 1, 0, 0, "js1", 0, 200, {10}, 0, 0, 0, 0, 0, 1, 0, {}, {{"火坑", 2}}, {}},
        {"二楼走廊", 13, 12, 1, 0, "js1", 0, 200, {10, 13}, 1, 0, 0, 0, 1, 0, 0, {}, {}, {}},
        {"二楼客厅", 15, 9, 1, 1, "boss1", 2, 200, {12, 14}, 0, 0, 0, 0, 0, 0, 0, {{"哨兵", 4}, {"巡逻兵", 2}}, {}, {}},
        {"二楼卧室", 9, 9, 0, 1, "boss1", 2, 200, {13}, 0, 15, 0, 0, 1, 0, 0, {{"狂人", 1}}, {}, {}},
    };
    // clang-format on
    expectAreasMatchRows(s, rows, {1163, 26, 19, 6, 14});
}

TEST_F(ChapterOne, LocksAndTheirToolsLieExactlyWhereTheLockTableSays) {
    // Lock 1 shuts the drawer in area 6 at (5,2), and tool 3 lies inside that same drawer. Tool 4
    // lies loose in area 11. Tool 5 is never placed; the 野男 of area 9 carries it, and lock 5 is
    // the metal door of area 12. Chapter 1 has no password rows.
    expectLocksPasswordsAndTools(
        s,
        {{1, 6, 5, 2, "抽屉", false},
         {2, 8, 1, 3, "门", true},
         {3, 1, 2, 20, "门", true},
         {4, 4, 12, 1, "铁柜", false},
         {5, 12, 1, 2, "金属门", true}},
        {{1, 2, 1, 9, "灌木丛"}, {2, 5, 2, 1, "矮柜"}, {3, 6, 5, 2, "抽屉"}, {4, 11, 1, 1, ""}}, {{5, 9, "野男"}}, {});
    // The list is empty, matching the empty switch column of every area row.
    expectSwitches(s, {});
    // The game's one blade lies with the small key the way needs, so that
    // every player reaches the sewer pipe of chapter 3, where no gun works, with it.
    EXPECT_EQ(s.areas[2].map[1][9].weaponType, 4);  // 配剑
}

TEST_F(ChapterOne, DoorsComeInPairsAndHazardsHaveTheirMarkers) {
    // The general content checks run first. No hazard exceptions are then passed, so every hazard
    // slot in chapter 1 must sit on its marker, and 狂人 is the one enemy the rows give area 14.
    expectContentChecksPass(1);
    expectPlacementConventions(s, "狂人");
}

// --- the chapter table and the stories ---

namespace {
// Splits on CRLF only. n separators give n+1 parts, so a trailing or doubled CRLF leaves an empty
// paragraph, which the story test rejects, and a story with no separator comes back whole as one
// part.
std::vector<std::string> paragraphs(const std::string& story) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (auto at = story.find("\r\n"); at != std::string::npos; at = story.find("\r\n", start)) {
        out.push_back(story.substr(start, at - start));
        start = at + 2;
    }
    out.push_back(story.substr(start));
    return out;
}

// Matches do not overlap, since each search resumes past the previous match: "aaa" holds "aa"
// once.
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// Counts UTF-8 code points by counting every byte that is not a continuation byte (10xxxxxx):
// "Q先生" is 7 bytes, 1 + 3 + 3, but 3 characters.
int characters(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

TEST(ChapterTable, FourChaptersWithTheirStoriesAndThePlayersName) {
    Harness h;

    struct Row {
        const char* name;
        int startX, startY;
        const char* music;
        const char* openingSound;
        int paragraphs, characters;
        std::vector<int> namesPerParagraph;  // how often the name stands in each paragraph
        std::vector<int> startsWithName;     // paragraphs (1-based) that begin with it
    };
    const Row rows[] = {
        {"寄生前奏", 2, 1, "js1", "", 8, 495, {0, 0, 1, 0, 0, 0, 0, 0}, {}},
        {"赶赴实验室", 20, 2, "woods", "", 2, 123, {1, 0}, {1}},
        {"追击", 27, 2, "wind", "scene3", 7, 436, {1, 1, 1, 1, 1, 1, 0}, {1, 4, 5}},
        {"脱狱", 1, 1, "js3", "", 7, 338, {1, 0, 0, 1, 1, 0, 0}, {1}},
    };
    int number = 0;
    for (const Row& row : rows) {
        // The pre-increment makes the rows address chapters 1 to 4; index 0 is not checked.
        const ChapterRecord& c = h.s.content().chapters[++number];
        SCOPED_TRACE("chapter " + std::to_string(number));
        EXPECT_EQ(c.name, row.name);
        EXPECT_EQ(c.startX, row.startX);
        EXPECT_EQ(c.startY, row.startY);
        EXPECT_EQ(c.music, row.music);
        EXPECT_EQ(c.openingSound, row.openingSound);
        const std::string story = storyFor(c, "Q先生");
        const std::vector<std::string> parts = paragraphs(story);
        // This is ASSERT rather than EXPECT because with a wrong paragraph count the loop below
        // would index namesPerParagraph past its end.
        ASSERT_EQ(static_cast<int>(parts.size()), row.paragraphs);
        std::string withoutName;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            EXPECT_FALSE(parts[p].empty());
            EXPECT_EQ(count(parts[p], "Q先生"), row.namesPerParagraph[p]) << "paragraph " << p + 1;
            // rfind starting at position 0 can only match at 0, so this is a starts-with test.
            const bool starts = parts[p].rfind("Q先生", 0) == 0;
            const bool expected = std::find(row.startsWithName.begin(), row.startsWithName.end(),
                                            static_cast<int>(p) + 1) != row.startsWithName.end();
            EXPECT_EQ(starts, expected) << "paragraph " << p + 1;
            std::string rest = parts[p];
            // 7 is the byte length of "Q先生" in UTF-8. Every occurrence is cut so that the length
            // check measures the story's own text, whatever name is inserted.
            for (auto at = rest.find("Q先生"); at != std::string::npos; at = rest.find("Q先生")) rest.erase(at, 7);
            withoutName += rest;
        }
        // The tolerance is 5% in integer division: 495 / 20 = 24, so chapter 1 passes with 471 to
        // 519 characters.
        EXPECT_NEAR(characters(withoutName), row.characters, row.characters / 20) << "story length";
        EXPECT_EQ(story.find('{'), std::string::npos);
    }
    // In chapter 1 the name also sits inside a phrase, directly after 特种部队队长, not only at a
    // paragraph start.
    EXPECT_NE(storyFor(h.s.content().chapters[1], "Q先生").find("特种部队队长Q先生"), std::string::npos);
    // Slot 5, one past the four rows, equals a default-constructed record.
    EXPECT_TRUE(h.s.content().chapters[5] == ChapterRecord{});
}

// --- start, entry, end, info ---

TEST(ChapterLife, ScalingFollowsTheDifficultyAndRefillsHitPoints) {
    struct Case {
        int difficulty, maxHitPoints, attack;
    };
    for (const Case c : {Case{-1, 67, 7}, Case{0, 100, 10}, Case{1, 133, 13}}) {
        Harness h;
        h.s.difficulty = c.difficulty;
        AreaRecord& a = h.s.areas[3];
        a.name = "大厅";
        a.enemies[2].name = "哨兵";
        a.enemies[2].maxHitPoints = 100;
        // Set well below the maximum, so the hitPoints check shows it is refilled to the scaled
        // maximum rather than scaled itself.
        a.enemies[2].hitPoints = 5;
        a.enemies[2].attack = 10;
        a.enemies[4].maxHitPoints = 100;        // a slot without a name is empty
        h.s.areas[7].enemies[1].name = "哨兵";  // an area without a name is not played
        h.s.areas[7].enemies[1].maxHitPoints = 100;
        scaleEnemies(h.s);
        EXPECT_EQ(a.enemies[2].maxHitPoints, c.maxHitPoints) << c.difficulty;
        EXPECT_EQ(a.enemies[2].hitPoints, c.maxHitPoints) << c.difficulty;
        EXPECT_EQ(a.enemies[2].attack, c.attack) << c.difficulty;
        EXPECT_EQ(a.enemies[4].maxHitPoints, 100);
        EXPECT_EQ(h.s.areas[7].enemies[1].maxHitPoints, 100);
    }
}

TEST(ChapterLife, StartBuildsTheChapterScaledAndBringsTheGameToLife) {
    Harness h;
    h.s.currentChapter = 1;
    h.s.difficulty = 1;
    // The busy flag and player clock are set beforehand so the result shows startChapter clearing
    // both: playerBusy back to 0 and "timer player stop" first in the transcript.
    h.s.playerBusy = 1;
    h.platform.setTimerInterval(Timer::Player, 300);
    h.clear();
    startChapter(h.game);
    // Area 14, the last area of chapter 1, holds 狂人 scaled for difficulty 1, and its current hit
    // points equal the scaled maximum.
    EXPECT_EQ(h.s.areas[14].enemies[1].name, "狂人");
    EXPECT_EQ(h.s.areas[14].enemies[1].maxHitPoints, 333);
    EXPECT_EQ(h.s.areas[14].enemies[1].hitPoints, 333);
    EXPECT_EQ(h.s.areas[14].enemies[1].attack, 66);
    EXPECT_EQ(h.s.playerBusy, 0);
    EXPECT_EQ(h.platform.transcriptText(),
              "0 timer player stop\n0 timer enemy 500\n0 enable actionlist\n0 focus actionlist\n");
}

TEST(ChapterLife, EnteringPutsThePlayerOnTheStartCellWithMusicSoundAndStory) {
    struct Case {
        int chapter;
        std::vector<std::string> sounds;
        const char* music;
        int x, y;
    };
    for (const Case& c : {Case{1, {}, "js1", 2, 1}, Case{2, {}, "woods", 20, 2}, Case{3, {"scene3"}, "wind", 27, 2},
                          Case{4, {}, "js3", 1, 1}}) {
        Harness h;
        h.s.playerName = "Q";
        h.s.currentChapter = c.chapter;
        // The areas are written here and enterChapter only places the player. Area index 9 and 7
        // of 120 hit points are planted so the checks show both reset: area 1 and full hit points.
        fillChapterAreas(h.s, c.chapter);
        h.s.maxHitPoints = 120;
        h.s.hitPoints = 7;
        h.s.currentAreaIndex = 9;
        enterChapter(h.game);
        EXPECT_TRUE(h.s.currentArea == h.s.areas[1]);
        EXPECT_EQ(h.s.currentAreaIndex, 1);
        EXPECT_EQ(h.s.playerX, c.x);
        EXPECT_EQ(h.s.playerY, c.y);
        EXPECT_EQ(h.s.hitPoints, 120);
        // Only chapter 3 has an opening sound in the chapter table, so the other cases expect no
        // sound at all.
        EXPECT_EQ(h.sounds(), c.sounds);
        EXPECT_EQ(h.said("music"), std::vector<std::string>{std::string(c.music) + " loop"});
        EXPECT_EQ(h.platform.infoTitle(), "游戏开始");
        EXPECT_EQ(h.platform.infoText(), "第" + decimal(c.chapter) + "章：" + h.s.content().chapters[c.chapter].name + "\r\n" +
                                             storyFor(h.s.content().chapters[c.chapter], "Q"));
    }
}

TEST(ChapterLife, EndingAChapterKeepsTheCharacterAndStartsTheNext) {
    Harness h;
    h.s.playerName = "Q";
    h.s.currentChapter = 1;
    h.s.chapterCount = 4;
    fillChapterAreas(h.s, 1);
    // The player stands in area 14, the final area, and the info text checked below tells of 狂人
    // being killed.
    h.s.currentArea = h.s.areas[14];
    h.s.currentAreaIndex = 14;
    h.s.weaponSlots[1] = h.s.content().weaponTypes[3];
    h.s.currentWeapon = h.s.weaponSlots[1];
    h.s.armorSlots[1] = h.s.content().armorTypes[2];
    h.s.supplySlots[1] = h.s.content().supplyTypes[1];
    // A tool is given and held to show that tools, unlike weapons, armour and supplies, are
    // emptied at the chapter's end, both the slot and the hand.
    h.s.toolSlots[1] = h.s.content().toolTypes[5];
    h.s.currentTool = h.s.toolSlots[1];
    h.s.changeLog[1] = ChangeRecord{9, 6, 3, 9, 1};
    h.s.passwords[1] = 77;
    h.s.level = 3;
    h.s.experience = 12;
    h.s.maxHitPoints = 120;
    h.s.hitPoints = 4;
    h.s.enemyTicks = 40;
    h.clear();

    endChapter(h.game);
    EXPECT_EQ(h.s.currentChapter, 2);
    EXPECT_EQ(h.s.currentAreaIndex, 1);
    EXPECT_EQ(h.s.weaponSlots[1].name, "左轮");
    EXPECT_EQ(h.s.currentWeapon.name, "左轮");
    EXPECT_EQ(h.s.armorSlots[1].name, "铁甲");
    EXPECT_EQ(h.s.supplySlots[1].name, "恢复剂-I");
    EXPECT_EQ(h.s.toolSlots[1].name, "");
    EXPECT_EQ(h.s.currentTool.name, "");
    EXPECT_TRUE(h.s.changeLog[1] == ChangeRecord{});
    EXPECT_EQ(h.s.passwords[1], 0);
    EXPECT_EQ(h.s.level, 3);
    EXPECT_EQ(h.s.experience, 12);
    EXPECT_EQ(h.s.hitPoints, 120);
    EXPECT_EQ(h.s.enemyTicks, 0);
    EXPECT_EQ(h.s.areas[14].name, "走廊") << "chapter 2's world stands where chapter 1's was";
    EXPECT_EQ(h.s.areas[14].enemies[1].name, "巡逻兵");
    EXPECT_EQ(h.s.playerX, 20);
    EXPECT_EQ(h.s.playerY, 2);
    EXPECT_EQ(h.said("music"), std::vector<std::string>{"woods loop"});
    // This is a starts-with test. Chapter 2's story opens with the name, and its first words tell
    // of killing 狂人.
    EXPECT_EQ(h.platform.infoText().rfind("第2章：赶赴实验室\r\nQ杀死了狂人", 0), 0u);
    EXPECT_TRUE(h.platform.isEnabled(Control::ActionList));
    EXPECT_EQ(h.s.gameCompleted, 0);
}

TEST(ChapterLife, EndingTheLastChapterCompletesTheGame) {
    Harness h;
    h.s.playerName = "Q";
    h.s.chapterCount = 4;
    h.s.currentChapter = 4;
    h.s.level = 1;
    h.s.hitPoints = 100;
    // Set so the check below shows the current music stays js3 while only the one-shot gameover
    // jingle plays.
    h.s.currentMusic = "js3";
    h.platform.setEnabled(Control::ActionList, true);
    h.clear();

    endChapter(h.game);
    EXPECT_EQ(h.s.currentChapter, 5);
    EXPECT_EQ(h.s.gameCompleted, 1);
    EXPECT_EQ(h.s.currentMusic, "js3");
    EXPECT_EQ(h.said("music"), std::vector<std::string>{"gameover once"});
    EXPECT_EQ(h.said("info"), std::vector<std::string>{
                                  "游戏结束。 | Q已经成功通过了Vaskelith目前版本的最后一关，尽请期待更新版的发布！"});
    EXPECT_FALSE(h.platform.isEnabled(Control::ActionList));
    EXPECT_TRUE(h.said("timer").empty()) << "no chapter 5 is started";
    // The jingle, then the offer to save, then the ending; the keys stay off.
    const std::string t = h.platform.transcriptText();
    // Order is checked by position in the transcript. A missing line yields npos, the largest
    // value, so it can never count as earlier than a line that is present.
    const auto jingle = t.find("music gameover once");
    const auto offer = t.find("file save 保存游戏记录");
    const auto ending = t.find("info 游戏结束。");
    // rfind takes the last disable, and no enable may follow it.
    const auto locked = t.rfind("disable actionlist");
    EXPECT_LT(jingle, offer);
    EXPECT_LT(offer, ending);
    EXPECT_LT(ending, locked);
    EXPECT_EQ(t.find("enable actionlist", locked), std::string::npos);
    EXPECT_TRUE(h.s.areas[1] == h.s.blankArea);

    // Nothing more to tell about a completed game.
    h.clear();
    showChapterInfo(h.game);
    EXPECT_TRUE(h.said("msgbox").empty());
}

TEST(ChapterLife, ChapterInfoTellsNameDifficultyAndStory) {
    Harness h;
    h.s.chapterCount = 4;
    showChapterInfo(h.game);  // no game yet: chapter 0
    EXPECT_TRUE(h.said("msgbox").empty());

    h.s.playerName = "Q";
    h.s.currentChapter = 2;
    h.s.difficulty = -1;
    showChapterInfo(h.game);
    std::string story = storyFor(h.s.content().chapters[2], "Q");
    // The message box is recorded with its line breaks escaped, so each CRLF becomes the four
    // characters \r\n. The search resumes 4 past the replacement to step over what was just
    // written.
    for (auto at = story.find("\r\n"); at != std::string::npos; at = story.find("\r\n", at + 4))
        story.replace(at, 2, "\\r\\n");
    EXPECT_EQ(h.said("msgbox"),
              std::vector<std::string>{"主人公：Q；游戏难度：1。\\r\\n第2章：赶赴实验室。\\r\\n" + story});
}
