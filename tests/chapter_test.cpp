// Chapter 1 as built from its level data, and the life of a chapter: the
// chapter table, start, entry, end and the chapter info.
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
#include "tests/harness.h"
#include "types/type_tables.h"
#include "world/resets.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {

struct Cell {
    int area, x, y;
    bool operator<(const Cell& o) const { return std::tie(area, x, y) < std::tie(o.area, o.x, o.y); }
};

class ChapterOne : public ::testing::Test {
protected:
    void SetUp() override {
        fillTypeTables(s);
        fillChapterAreas(s, 1);
    }
    std::unique_ptr<GameState> state = createGameState();
    GameState& s = *state;
};

int filledAreas(const GameState& s) {
    int n = 0;
    while (n < kAreaCount && !s.areas[n + 1].name.empty()) ++n;
    return n;
}

}  // namespace

TEST_F(ChapterOne, EveryAreaMatchesItsRowOfTheChapterTable) {
    using Counts = std::map<std::string, int>;
    struct Row {
        const char* name;
        int width, height, soundSet, combat;
        const char* music;
        int floor, step;
        std::set<int> exitsTo;
        int guarded, obstacles;
        int weapons, armour, supplies, tools, containers;
        Counts enemies, hazards;
    };
    const Row rows[] = {
        {"走廊", 3, 20, 1, 0, "js1", 0, 200, {2, 3, 4}, 1, 0, 1, 0, 0, 0, 0, {}, {}},
        {"小树林", 4, 25, 1, 0, "woods", 9, 300, {1}, 0, 24, 1, 0, 1, 1, 1, {}, {}},
        {"大厅",
         16,
         16,
         1,
         1,
         "js1",
         2,
         200,
         {1, 5, 6},
         0,
         8,
         0,
         0,
         1,
         0,
         0,
         {{"哨兵", 2}, {"巡逻兵", 2}},
         {{"火坑", 1}}},
        {"大房间", 12, 5, 0, 0, "js1", 2, 200, {1, 7}, 0, 0, 1, 1, 0, 0, 1, {}, {{"火坑", 1}}},
        {"小房间", 6, 4, 0, 0, "js1", 2, 200, {3}, 0, 4, 0, 0, 0, 1, 1, {}, {}},
        {"小房间", 6, 4, 0, 0, "js1", 2, 200, {3}, 0, 2, 0, 0, 0, 1, 1, {}, {}},
        {"走廊", 20, 3, 1, 1, "js1", 0, 200, {4, 8}, 0, 0, 0, 0, 0, 0, 0, {{"哨兵", 3}}, {}},
        {"走廊", 3, 22, 1, 1, "js1", 0, 200, {7, 9}, 1, 0, 0, 0, 0, 0, 0, {{"哨兵", 2}, {"巡逻兵", 2}}, {}},
        {"仓库", 10, 10, 1, 1, "js1", 2, 200, {8, 10}, 0, 10, 0, 0, 2, 0, 0, {{"野男", 1}}, {{"电箱", 2}}},
        {"走廊", 3, 12, 1, 0, "js1", 0, 200, {9, 11, 12}, 0, 0, 0, 0, 0, 0, 0, {}, {}},
        {"窄道", 5, 1, 0, 0, "js1", 0, 200, {10}, 0, 0, 0, 0, 0, 1, 0, {}, {{"火坑", 2}}},
        {"二楼走廊", 13, 12, 1, 0, "js1", 0, 200, {10, 13}, 1, 0, 0, 0, 1, 0, 0, {}, {}},
        {"二楼客厅", 15, 9, 1, 1, "boss1", 2, 200, {12, 14}, 0, 0, 0, 0, 0, 0, 0, {{"哨兵", 4}, {"巡逻兵", 2}}, {}},
        {"二楼卧室", 9, 9, 0, 1, "boss1", 2, 200, {13}, 0, 15, 0, 0, 1, 0, 0, {{"狂人", 1}}, {}},
    };
    ASSERT_EQ(filledAreas(s), 14);
    int number = 0;
    int cells = 0, exits = 0, enemies = 0, hazards = 0, items = 0;
    for (const Row& row : rows) {
        const AreaRecord& a = s.areas[++number];
        SCOPED_TRACE("area " + std::to_string(number) + " " + a.name);
        EXPECT_EQ(a.name, row.name);
        EXPECT_EQ(a.width, row.width);
        EXPECT_EQ(a.height, row.height);
        EXPECT_EQ(a.soundSet, row.soundSet);
        EXPECT_EQ(a.combatZone, row.combat);
        EXPECT_EQ(a.music, row.music);
        std::multiset<int> exitsTo;
        int guarded = 0, obstacles = 0, weapons = 0, armour = 0, supplies = 0, tools = 0, containers = 0;
        for (int x = 1; x <= a.width; ++x)
            for (int y = 1; y <= a.height; ++y) {
                const MapCell& c = a.map[x][y];
                ASSERT_EQ(c.floorSound, row.floor) << x << "," << y;
                ASSERT_EQ(c.stepTime, row.step) << x << "," << y;
                EXPECT_EQ(c.environment, "");
                if (c.kind == kPassage) {
                    exitsTo.insert(c.exitArea);
                    guarded += c.lockNumber > 0 || c.passwordNumber > 0 || c.requiredSwitch > 0;
                }
                obstacles += c.kind == kObstacle;
                weapons += c.weaponType > 0;
                armour += c.armorType > 0;
                supplies += c.supplyType > 0;
                tools += c.toolType > 0;
                containers += !c.containerName.empty();
            }
        EXPECT_EQ(std::set<int>(exitsTo.begin(), exitsTo.end()), row.exitsTo);
        EXPECT_EQ(exitsTo.size(), row.exitsTo.size()) << "one exit per destination";
        EXPECT_EQ(guarded, row.guarded);
        EXPECT_EQ(obstacles, row.obstacles);
        EXPECT_EQ(weapons, row.weapons);
        EXPECT_EQ(armour, row.armour);
        EXPECT_EQ(supplies, row.supplies);
        EXPECT_EQ(tools, row.tools);
        EXPECT_EQ(containers, row.containers);
        Counts enemyCounts, hazardCounts;
        for (const EnemyRecord& e : a.enemies)
            if (!e.name.empty()) ++enemyCounts[e.name];
        for (const TrapRecord& t : a.traps)
            if (!t.name.empty()) ++hazardCounts[t.name];
        EXPECT_EQ(enemyCounts, row.enemies);
        EXPECT_EQ(hazardCounts, row.hazards);
        for (const SwitchRecord& w : a.switches) EXPECT_EQ(w.name, "");
        cells += a.width * a.height;
        exits += static_cast<int>(exitsTo.size());
        for (const auto& [name, n] : enemyCounts) enemies += n;
        for (const auto& [name, n] : hazardCounts) hazards += n;
        items += weapons + armour + supplies + tools;
    }
    EXPECT_EQ(cells, 1163);
    EXPECT_EQ(exits, 26);
    EXPECT_EQ(enemies, 19);
    EXPECT_EQ(hazards, 6);
    EXPECT_EQ(items, 14);
}

TEST_F(ChapterOne, LocksAndTheirToolsLieExactlyWhereTheLockTableSays) {
    struct Lock {
        int lock, area, x, y;
        const char* what;  // the exit's or container's name
        bool exit;
    };
    const Lock locks[] = {
        {1, 6, 5, 2, "抽屉", false},  {2, 8, 1, 3, "门", true},      {3, 1, 2, 20, "门", true},
        {4, 4, 12, 1, "铁柜", false}, {5, 12, 1, 2, "金属门", true},
    };
    std::map<int, int> lockCount;
    for (int i = 1; i <= 14; ++i)
        for (int x = 1; x <= s.areas[i].width; ++x)
            for (int y = 1; y <= s.areas[i].height; ++y)
                if (s.areas[i].map[x][y].lockNumber > 0) ++lockCount[s.areas[i].map[x][y].lockNumber];
    EXPECT_EQ(lockCount, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    for (const Lock& l : locks) {
        const MapCell& c = s.areas[l.area].map[l.x][l.y];
        SCOPED_TRACE("lock " + std::to_string(l.lock));
        EXPECT_EQ(c.lockNumber, l.lock);
        EXPECT_EQ(c.objectName, l.what);
        EXPECT_EQ(c.kind == kPassage, l.exit);
        if (!l.exit) {
            EXPECT_EQ(c.containerName, l.what);
            EXPECT_FALSE(c.exitSound.empty()) << "a locked container sounds when it opens";
        }
    }

    struct Tool {
        int type, area, x, y;
        const char* container;  // "" on the floor
    };
    const Tool tools[] = {{1, 2, 1, 9, "灌木丛"}, {2, 5, 2, 1, "矮柜"}, {3, 6, 5, 2, "抽屉"}, {4, 11, 1, 1, ""}};
    for (const Tool& t : tools) {
        const MapCell& c = s.areas[t.area].map[t.x][t.y];
        EXPECT_EQ(c.toolType, t.type) << "tool " << t.type;
        EXPECT_EQ(c.containerName, t.container) << "tool " << t.type;
    }
    // The metal card is the wild man's loot, and he leaves a body.
    const EnemyRecord& wildMan = s.areas[9].enemies[1];
    EXPECT_EQ(wildMan.name, "野男");
    EXPECT_EQ(wildMan.deathKind, 1);
    EXPECT_EQ(wildMan.lootTool, 5);

    // Exactly one of each tool in the whole chapter, loot included.
    std::map<int, int> toolCount;
    for (int i = 1; i <= 14; ++i) {
        for (int x = 1; x <= s.areas[i].width; ++x)
            for (int y = 1; y <= s.areas[i].height; ++y)
                if (s.areas[i].map[x][y].toolType > 0) ++toolCount[s.areas[i].map[x][y].toolType];
        for (const EnemyRecord& e : s.areas[i].enemies)
            if (e.deathKind == 1 && e.lootTool > 0) ++toolCount[e.lootTool];
    }
    EXPECT_EQ(toolCount, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
}

TEST_F(ChapterOne, DoorsComeInPairsAndHazardsHaveTheirMarkers) {
    const int count = filledAreas(s);
    int notBack = 0;
    for (int i = 1; i <= count; ++i) {
        const AreaRecord& a = s.areas[i];
        for (int x = 1; x <= a.width; ++x)
            for (int y = 1; y <= a.height; ++y) {
                const MapCell& c = a.map[x][y];
                if (c.kind != kPassage) continue;
                SCOPED_TRACE("exit of area " + std::to_string(i) + " at " + std::to_string(x) + "," +
                             std::to_string(y));
                ASSERT_GE(c.exitArea, 1);
                ASSERT_LE(c.exitArea, count);
                const AreaRecord& there = s.areas[c.exitArea];
                ASSERT_TRUE(there.inside(c.exitX, c.exitY));
                const MapCell& landing = there.map[c.exitX][c.exitY];
                const bool leadsBack =
                    landing.kind == kPassage && landing.exitArea == i && landing.exitX == x && landing.exitY == y;
                notBack += !leadsBack;
                EXPECT_FALSE(c.objectName.empty());
                EXPECT_FALSE(c.exitSound.empty());
            }
        // Every hazard slot is heard on its own cell, and every marker hurts.
        int markers = 0;
        for (int x = 1; x <= a.width; ++x)
            for (int y = 1; y <= a.height; ++y) markers += a.map[x][y].hazardType > 0;
        int slots = 0;
        for (const TrapRecord& t : a.traps) {
            if (t.name.empty()) continue;
            ++slots;
            ASSERT_TRUE(a.inside(t.x, t.y));
            EXPECT_EQ(s.trapTypes[a.map[t.x][t.y].hazardType].name, t.name) << "area " << i;
        }
        EXPECT_EQ(markers, slots) << "area " << i;
    }
    EXPECT_LE(notBack, 1);

    // The player starts on open, safe floor of the first area.
    const MapCell& start = s.areas[1].map[2][1];
    EXPECT_EQ(start.kind, "");
    EXPECT_EQ(start.hazardType, 0);

    // The one final enemy is the madman, in the last area.
    int finals = 0;
    for (int i = 1; i <= count; ++i)
        for (const EnemyRecord& e : s.areas[i].enemies)
            if (e.deathKind == 2) {
                ++finals;
                EXPECT_EQ(i, count);
                EXPECT_EQ(e.name, "狂人");
            }
    EXPECT_EQ(finals, 1);
}

// --- the chapter table and the stories ---

namespace {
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

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

int characters(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

TEST(ChapterTable, FourChaptersWithTheirStoriesAndThePlayersName) {
    Harness h;
    h.s.playerName = "Q先生";
    h.s.chapters[2].story = "旧的故事";
    h.s.chapters[2].openingSound = "旧的";
    fillChapterTable(h.s);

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
        const ChapterRecord& c = h.s.chapters[++number];
        SCOPED_TRACE("chapter " + std::to_string(number));
        EXPECT_EQ(c.name, row.name);
        EXPECT_EQ(c.startX, row.startX);
        EXPECT_EQ(c.startY, row.startY);
        EXPECT_EQ(c.music, row.music);
        EXPECT_EQ(c.openingSound, row.openingSound);
        const std::vector<std::string> parts = paragraphs(c.story);
        ASSERT_EQ(static_cast<int>(parts.size()), row.paragraphs);
        std::string withoutName;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            EXPECT_FALSE(parts[p].empty());
            EXPECT_EQ(count(parts[p], "Q先生"), row.namesPerParagraph[p]) << "paragraph " << p + 1;
            const bool starts = parts[p].rfind("Q先生", 0) == 0;
            const bool expected = std::find(row.startsWithName.begin(), row.startsWithName.end(),
                                            static_cast<int>(p) + 1) != row.startsWithName.end();
            EXPECT_EQ(starts, expected) << "paragraph " << p + 1;
            std::string rest = parts[p];
            for (auto at = rest.find("Q先生"); at != std::string::npos; at = rest.find("Q先生")) rest.erase(at, 7);
            withoutName += rest;
        }
        EXPECT_NEAR(characters(withoutName), row.characters, row.characters / 20) << "story length";
        EXPECT_EQ(c.story.find('{'), std::string::npos);
    }
    EXPECT_NE(h.s.chapters[1].story.find("特种部队队长Q先生"), std::string::npos);
    EXPECT_TRUE(h.s.chapters[5] == ChapterRecord{});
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
    fillTypeTables(h.s);
    h.s.currentChapter = 1;
    h.s.difficulty = 1;
    h.s.playerBusy = 1;
    h.platform.setTimerInterval(Timer::Player, 300);
    h.clear();
    startChapter(h.game);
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
        fillTypeTables(h.s);
        h.s.playerName = "Q";
        fillChapterTable(h.s);
        h.s.currentChapter = c.chapter;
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
        EXPECT_EQ(h.sounds(), c.sounds);
        EXPECT_EQ(h.said("music"), std::vector<std::string>{std::string(c.music) + " loop"});
        EXPECT_EQ(h.platform.infoTitle(), "游戏开始");
        EXPECT_EQ(h.platform.infoText(), "第" + decimal(c.chapter) + "章：" + h.s.chapters[c.chapter].name + "\r\n" +
                                             h.s.chapters[c.chapter].story);
    }
}

TEST(ChapterLife, EndingAChapterKeepsTheCharacterAndStartsTheNext) {
    Harness h;
    fillTypeTables(h.s);
    h.s.playerName = "Q";
    fillChapterTable(h.s);
    h.s.currentChapter = 1;
    h.s.chapterCount = 4;
    fillChapterAreas(h.s, 1);
    h.s.currentArea = h.s.areas[14];
    h.s.currentAreaIndex = 14;
    h.s.weaponSlots[1] = h.s.weaponTypes[3];
    h.s.currentWeapon = h.s.weaponSlots[1];
    h.s.armorSlots[1] = h.s.armorTypes[2];
    h.s.supplySlots[1] = h.s.supplyTypes[1];
    h.s.toolSlots[1] = h.s.toolTypes[5];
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
    EXPECT_TRUE(h.s.areas[14] == h.s.blankArea) << "chapter 1's world is gone";
    EXPECT_EQ(h.s.playerX, 20);
    EXPECT_EQ(h.s.playerY, 2);
    EXPECT_EQ(h.said("music"), std::vector<std::string>{"woods loop"});
    EXPECT_EQ(h.platform.infoText().rfind("第2章：赶赴实验室\r\nQ杀死了狂人", 0), 0u);
    EXPECT_TRUE(h.platform.isEnabled(Control::ActionList));
    EXPECT_EQ(h.s.gameCompleted, 0);
}

TEST(ChapterLife, EndingTheLastChapterCompletesTheGame) {
    Harness h;
    fillTypeTables(h.s);
    h.s.playerName = "Q";
    fillChapterTable(h.s);
    h.s.chapterCount = 4;
    h.s.currentChapter = 4;
    h.s.level = 1;
    h.s.hitPoints = 100;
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
    const auto jingle = t.find("music gameover once");
    const auto offer = t.find("file save 保存游戏记录");
    const auto ending = t.find("info 游戏结束。");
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
    fillChapterTable(h.s);
    h.s.currentChapter = 2;
    h.s.difficulty = -1;
    showChapterInfo(h.game);
    std::string story = h.s.chapters[2].story;
    for (auto at = story.find("\r\n"); at != std::string::npos; at = story.find("\r\n", at + 4))
        story.replace(at, 2, "\\r\\n");
    EXPECT_EQ(h.said("msgbox"),
              std::vector<std::string>{"主人公：Q；游戏难度：1。\\r\\n第2章：赶赴实验室。\\r\\n" + story});
}
