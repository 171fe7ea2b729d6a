// The chapter solver: each rule that can block the way, shown on a small
// fixture, and the route it finds through chapter 1.
#include "chapters/solver.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "chapters/level_data.h"
#include "chapters/level_loader.h"
#include "types/type_tables.h"
#include "world/game_state.h"

using namespace vaskelith;

namespace {

std::set<int> areasReached(const ChapterRoute& route) {
    std::set<int> out;
    for (const AreaStep& step : route.areas) out.insert(step.area);
    return out;
}

std::vector<int> toolsInOrder(const ChapterRoute& route) {
    std::vector<int> out;
    for (const ToolStep& step : route.tools) out.push_back(step.tool);
    return out;
}

const ToolStep* toolStep(const ChapterRoute& route, int tool) {
    for (const ToolStep& step : route.tools)
        if (step.tool == tool) return &step;
    return nullptr;
}

class Solving : public ::testing::Test {
protected:
    // Builds a chapter from level text into a blank area table.
    void build(const std::string& areas) {
        for (AreaRecord& a : s.areas) a = s.blankArea;
        const ChapterLoad load = parseChapter("fixture.txt", "chapter 1\n" + areas, s.content());
        ASSERT_TRUE(std::holds_alternative<ChapterData>(load)) << std::get<LevelError>(load).text();
        writeChapter(std::get<ChapterData>(load), s);
    }
    static std::string area(int n, int width, int height) {
        return "area " + std::to_string(n) + "\nname 房间" + std::to_string(n) + "\nwidth " + std::to_string(width) +
               "\nheight " + std::to_string(height) +
               "\nsoundSet 0\ncombatZone 0\nmusic js1\nfloorSound 2\nstepTime 200\nmap\n";
    }
    // The one-cell room behind the door D of most fixtures.
    static std::string backRoom() { return area(2, 1, 1) + "1 D\nexits\nD 门 door1 to 1 D\n"; }
    ChapterRoute solve(int x = 1, int y = 1) { return solveChapter(s, x, y); }

    std::unique_ptr<GameState> state = createGameState(builtInContent());
    GameState& s = *state;
};

}  // namespace

TEST_F(Solving, ChapterOneCanBePlayedFromTheStartCellToTheMadman) {
    fillChapterAreas(s, 1);
    const ChapterRoute route = solve(2, 1);
    EXPECT_TRUE(route.lastAreaReached);
    EXPECT_EQ(route.lastArea, 14);
    EXPECT_EQ(areasReached(route).size(), 14u);
    EXPECT_EQ(route.areas.size(), 14u) << "each area once, when it is first reached";
    // The small key and the storeroom key lie open; the small key opens the
    // drawer with the room key; behind the room key's door the iron key and
    // the wild man's card are found.
    EXPECT_EQ(toolsInOrder(route), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(route.closed.empty());
    EXPECT_TRUE(route.switches.empty());
    ASSERT_TRUE(route.finalEnemy.has_value());
    EXPECT_EQ(route.finalEnemy->name, "狂人");
    EXPECT_EQ(route.finalEnemy->at, (ChapterCell{14, 3, 8}));
    EXPECT_TRUE(route.finalEnemy->met);

    // Every locked exit on the way is passed only in a round after the
    // round in which its tool became obtainable.
    for (const AreaStep& step : route.areas) {
        if (step.via.lockNumber == 0) continue;
        const ToolStep* key = toolStep(route, step.via.lockNumber);
        ASSERT_NE(key, nullptr) << "area " << step.area;
        EXPECT_LT(key->round, step.round) << "area " << step.area;
    }

    const ToolStep* roomKey = toolStep(route, 3);
    ASSERT_NE(roomKey, nullptr);
    EXPECT_EQ(roomKey->source, ToolSource::Container);
    EXPECT_EQ(roomKey->place.at, (ChapterCell{6, 5, 2}));
    EXPECT_EQ(roomKey->place.name, "抽屉");
    EXPECT_EQ(roomKey->place.lockNumber, 1);
    ASSERT_EQ(roomKey->opens.size(), 1u);
    EXPECT_EQ(roomKey->opens[0].at, (ChapterCell{1, 2, 20}));
    EXPECT_TRUE(roomKey->opens[0].exit);
    EXPECT_EQ(roomKey->opens[0].leadsTo.area, 4);

    const ToolStep* card = toolStep(route, 5);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->source, ToolSource::Body);
    EXPECT_EQ(card->place.name, "野男");
    EXPECT_EQ(card->place.at, (ChapterCell{9, 3, 9}));
    EXPECT_EQ(card->enemySlot, 1);

    // Without the small key in the bush the drawer, and so the north door
    // of the corridor, stay shut.
    s.areas[2].map[1][9].toolType = 0;
    const ChapterRoute shut = solve(2, 1);
    EXPECT_FALSE(shut.lastAreaReached);
    EXPECT_EQ(areasReached(shut), (std::set<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(toolsInOrder(shut), (std::vector<int>{2}));
    std::vector<ChapterCell> closed;
    for (const ClosedCell& c : shut.closed) {
        closed.push_back(c.cell.at);
        EXPECT_EQ(c.blockers, (std::vector<Blocker>{Blocker::ToolMissing}));
    }
    EXPECT_EQ(closed, (std::vector<ChapterCell>{{1, 2, 20}, {6, 5, 2}}));
    const std::string text = routeText(s, shut);
    EXPECT_NE(
        text.find("stays closed: exit 门 (2,20) of area 1 走廊 to area 4 [lock 3]: tool 3 房门钥匙 cannot be had"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("areas not reached: 4 7 8 9 10 11 12 13 14\n"), std::string::npos) << text;
    EXPECT_NE(text.find("stuck: the last area, area 14 二楼卧室, is not reached"), std::string::npos) << text;
}

TEST_F(Solving, AKeyBehindItsOwnLockIsNoWay) {
    build(area(1, 3, 1) +
          "1 D.k\nexits\nD 门 door1 to 2 D lock 1\ncontainers\nk 柜子 lock 1 sound box holds tool 小钥匙\n" +
          backRoom());
    EXPECT_FALSE(solve(2, 1).lastAreaReached);
    s.areas[1].map[3][1].lockNumber = 0;
    EXPECT_TRUE(solve(2, 1).lastAreaReached);
}

TEST_F(Solving, OneFirePitIsJumpedTwoAreNotAndObstaclesCannotBeJumped) {
    // A one-cell-wide passage: start at its west end, the exit at its east end.
    const std::string exits = "exits\nD 门 door1 to 2 D\n";
    build(area(1, 5, 1) + "1 ..f.D\n" + exits + "hazards\nf 火坑\n" + backRoom());
    EXPECT_TRUE(solve().lastAreaReached);

    build(area(1, 5, 1) + "1 .ff.D\n" + exits + "hazards\nf 火坑\n" + backRoom());
    EXPECT_FALSE(solve().lastAreaReached);

    build(area(1, 5, 1) + "1 ..X.D\nobstacles\nX 石墙\n" + exits + backRoom());
    EXPECT_FALSE(solve().lastAreaReached) << "an obstacle is neither walked nor jumped";
}

TEST_F(Solving, ASwitchOpensAnExitOnlyIfTheWayFitsItsOnTime) {
    // A button (on for 20 ticks, of which 19 are sure: 9.5 s) at the west end
    // of a long hall; the door it opens stands `distance` steps further east.
    for (const auto& [distance, fits] : std::vector<std::pair<int, bool>>{{40, true}, {47, true}, {48, false}}) {
        const std::string row = "b" + std::string(static_cast<std::size_t>(distance - 1), '.') + "D";
        build(area(1, distance + 1, 1) + "1 " + row + "\nexits\nD 门 door1 to 2 D\nswitches\nb 按钮 controls D\n" +
              backRoom());
        const ChapterRoute route = solve();
        EXPECT_EQ(route.lastAreaReached, fits) << distance << " steps of 200 ms";
        ASSERT_EQ(route.switches.size(), 1u);
        const SwitchCheck& check = route.switches[0];
        EXPECT_EQ(check.switchCell, (ChapterCell{1, 1, 1}));
        EXPECT_EQ(check.target.at, (ChapterCell{1, distance + 1, 1}));
        EXPECT_EQ(check.walkTime, distance * 200);
        EXPECT_EQ(check.onTime, 9500);
        EXPECT_TRUE(check.switchReached);
        EXPECT_EQ(route.closed.size(), fits ? 0u : 1u);
        if (!fits) {
            EXPECT_EQ(route.closed[0].blockers, (std::vector<Blocker>{Blocker::SwitchTooFar}));
        }
    }
}

TEST_F(Solving, ASwitchFoundAfterItsDoorStillOpensIt) {
    // Walking east from the start meets the door before the button.
    build(area(1, 6, 1) + "1 .D...b\n" + "exits\nD 门 door1 to 2 D\nswitches\nb 按钮 controls D\n" + backRoom());
    const ChapterRoute route = solve();
    EXPECT_TRUE(route.lastAreaReached);
    ASSERT_EQ(route.switches.size(), 1u);
    EXPECT_EQ(route.switches[0].walkTime, 4 * 200);
    ASSERT_EQ(route.areas.size(), 2u);
    EXPECT_EQ(route.areas[1].via.requiredSwitch, 1);
    EXPECT_EQ(route.areas[1].lands, (ChapterCell{2, 1, 1}));
}

TEST_F(Solving, APasswordExitNeedsItsToolAndLootComesFromBodies) {
    build(area(1, 3, 1) + "1 .pD\nexits\nD 机械门 door2 to 2 D password 1\nitems\np tool 密码纸\n" + area(2, 1, 1) +
          "1 D\nexits\nD 机械门 door2 to 1 D\n");
    const ChapterRoute route = solve();
    EXPECT_TRUE(route.lastAreaReached);
    ASSERT_EQ(route.tools.size(), 1u);
    EXPECT_EQ(route.tools[0].source, ToolSource::Floor);
    ASSERT_EQ(route.tools[0].opens.size(), 1u) << "the paper shows the password of the exit";
    EXPECT_EQ(route.tools[0].opens[0].at, (ChapterCell{1, 3, 1}));
    s.areas[1].map[2][1].toolType = 22;  // the card shows password 2, not 1
    EXPECT_FALSE(solve().lastAreaReached);

    // The password of an exit is asked on passing, not on taking what lies on it.
    build(area(1, 2, 1) + "1 .D\nexits\nD 机械门 door2 to 2 D password 2 holds tool 密码卡片\n" + area(2, 1, 1) +
          "1 D\nexits\nD 机械门 door2 to 1 D\n");
    EXPECT_TRUE(solve().lastAreaReached);

    build(area(1, 3, 1) + "1 ..D\nexits\nD 金属门 door3 to 2 D lock 5\nenemies\n野男 at 1,1\n" + area(2, 1, 1) +
          "1 D\nexits\nD 金属门 door3 to 1 D\n");
    EXPECT_TRUE(solve().lastAreaReached) << "the wild man leaves the metal card in his body";
    s.areas[1].enemies[1].deathKind = 0;
    EXPECT_FALSE(solve().lastAreaReached) << "an enemy that vanishes leaves nothing";
}

TEST_F(Solving, APatrollingEnemyIsMetOnlyWhereItsWayPasses) {
    // The player walks the south row; a wall shuts off the north row, where
    // the wild man with the metal card paces.
    const std::string room = area(1, 4, 3) + "3 XX..\n2 XXXX\n1 ...D\nobstacles\nX 石墙\n" +
                             "exits\nD 金属门 door3 to 2 D lock 5\nenemies\n野男 at 3,3 ";
    const std::string back = area(2, 1, 1) + "1 D\nexits\nD 金属门 door3 to 1 D\n";

    build(room + "west 3 east 4 heading east\n" + back);
    s.areas[1].enemies[1].movePeriod = 3;
    EXPECT_FALSE(solve().lastAreaReached) << "its way stays north of the wall, though its column reaches the south row";

    // Patrols ignore walls: walking south it crosses the wall into the row.
    build(room + "south 1 north 3 heading south\n" + back);
    s.areas[1].enemies[1].movePeriod = 3;
    const ChapterRoute route = solve();
    EXPECT_TRUE(route.lastAreaReached);
    const ToolStep* card = toolStep(route, 5);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->place.at, (ChapterCell{1, 3, 1})) << "the first cell of its way the player can stand on";
}

TEST_F(Solving, AClosedCellTellsWhatKeepsItClosed) {
    struct Case {
        const char* what;
        std::string level;
        std::vector<Blocker> blockers;
    };
    const std::vector<Case> cases = {
        {"a lock without its key",
         area(1, 2, 1) + "1 .D\nexits\nD 门 door1 to 2 D lock 3\n" + backRoom(),
         {Blocker::ToolMissing}},
        {"a password without its paper",
         area(1, 2, 1) + "1 .D\nexits\nD 门 door1 to 2 D password 1\n" + backRoom(),
         {Blocker::PasswordToolMissing}},
        {"a switch behind a wall",
         area(1, 4, 1) + "1 .DXb\nobstacles\nX 石墙\nexits\nD 门 door1 to 2 D\nswitches\nb 按钮 controls D\n" +
             backRoom(),
         {Blocker::SwitchNotReached}},
        {"a door behind two fire pits",
         area(1, 4, 1) + "1 kffD\nexits\nD 门 door1 to 2 D lock 1\nitems\nk tool 小钥匙\nhazards\nf 火坑\n" +
             backRoom(),
         {Blocker::CellNotReached}},
        {"a door onto a fire pit",
         area(1, 2, 1) + "1 kD\nexits\nD 门 door1 to 2 2,1 lock 1\nitems\nk tool 小钥匙\n" + area(2, 2, 1) +
             "1 Df\nexits\nD 门 door1 to 1 D\nhazards\nf 火坑\n",
         {Blocker::LandingNotStandable}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(c.level);
        const ChapterRoute route = solve();
        EXPECT_FALSE(route.lastAreaReached);
        ASSERT_EQ(route.closed.size(), 1u);
        EXPECT_EQ(route.closed[0].cell.at.area, 1);
        EXPECT_TRUE(route.closed[0].cell.exit);
        EXPECT_EQ(route.closed[0].blockers, c.blockers);
    }
}
