// A solver that proves a chapter can be played through: from the start cell
// to the last area, opening locks only with tools that can be had first,
// passing password exits only with their tool, using switch-guarded cells
// only when the way from the switch fits its on-time, and never standing on
// a hazard that is always active (jumping over one is allowed).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <queue>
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

struct Solution {
    bool lastAreaReached = false;
    std::vector<int> toolsInOrder;  // as they become obtainable
    std::set<int> areasReached;
};

class Solver {
public:
    explicit Solver(const GameState& s) : s_(s) {
        while (count_ < kAreaCount && !s_.areas[count_ + 1].name.empty()) ++count_;
    }

    Solution solve(int startX, int startY) {
        Solution out;
        for (;;) {
            const std::size_t reachedBefore = reached();
            flood(startX, startY);
            std::vector<int> gained;
            for (int tool : obtainableTools())
                if (!tools_.count(tool)) gained.push_back(tool);
            for (int tool : gained) {
                tools_.insert(tool);
                out.toolsInOrder.push_back(tool);
            }
            if (gained.empty() && reached() == reachedBefore) break;
        }
        for (int a = 1; a <= count_; ++a)
            for (int x = 1; x <= kMapSize; ++x)
                for (int y = 1; y <= kMapSize; ++y)
                    if (seen_[a][x][y]) out.areasReached.insert(a);
        out.lastAreaReached = count_ > 0 && out.areasReached.count(count_) > 0;
        return out;
    }

private:
    using Grid = std::array<std::array<bool, kMapSize + 1>, kMapSize + 1>;
    static constexpr int kSteps[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

    const MapCell& cell(int a, int x, int y) const { return s_.areas[a].map[x][y]; }
    bool inside(int a, int x, int y) const { return s_.areas[a].inside(x, y); }
    bool obstacle(int a, int x, int y) const { return cell(a, x, y).kind == kObstacle; }
    bool alwaysHurts(int a, int x, int y) const {
        for (const TrapRecord& t : s_.areas[a].traps)
            if (!t.name.empty() && t.period == 0 && t.x == x && t.y == y) return true;
        return false;
    }
    bool standable(int a, int x, int y) const { return inside(a, x, y) && !obstacle(a, x, y) && !alwaysHurts(a, x, y); }

    std::size_t reached() const {
        std::size_t n = 0;
        for (const Grid& g : seen_)
            for (const auto& column : g)
                for (bool b : column) n += b;
        return n;
    }

    // The cells one move away inside the area, with the move's busy time.
    template <typename Visit>
    void moves(int a, int x, int y, Visit visit) const {
        const int step = cell(a, x, y).stepTime;
        for (const auto& d : kSteps) {
            if (standable(a, x + d[0], y + d[1])) visit(x + d[0], y + d[1], step);
            const int ox = x + d[0], oy = y + d[1], lx = x + 2 * d[0], ly = y + 2 * d[1];
            if (cell(a, x, y).floorSound != 5 && inside(a, ox, oy) && !obstacle(a, ox, oy) && standable(a, lx, ly))
                visit(lx, ly, 3 * step);
        }
    }

    bool hasPasswordTool(int password) const {
        for (int tool : tools_)
            if (s_.toolTypes[tool].passwordSlot == password) return true;
        return false;
    }

    // Whether the player can turn switch k of area a on and reach (tx, ty)
    // before it turns itself off: the shortest walk against the on-time,
    // less the tick that may already be running when it is pressed.
    bool switchFits(int a, int k, int tx, int ty) const {
        const SwitchRecord& sw = s_.areas[a].switches[k];
        const int onTime = (sw.onTicks - 1) * 500;
        std::map<std::pair<int, int>, int> best;
        using Item = std::pair<int, std::pair<int, int>>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
        for (int x = 1; x <= s_.areas[a].width; ++x)
            for (int y = 1; y <= s_.areas[a].height; ++y)
                if (cell(a, x, y).switchNumber == k && seen_[a][x][y]) {
                    best[{x, y}] = 0;
                    queue.push({0, {x, y}});
                }
        while (!queue.empty()) {
            const auto [time, at] = queue.top();
            queue.pop();
            if (time > best[at]) continue;
            if (at == std::make_pair(tx, ty)) return time <= onTime;
            moves(a, at.first, at.second, [&](int x, int y, int cost) {
                const auto it = best.find({x, y});
                if (it == best.end() || time + cost < it->second) {
                    best[{x, y}] = time + cost;
                    queue.push({time + cost, {x, y}});
                }
            });
        }
        return false;
    }

    bool exitOpen(int a, int x, int y) const {
        const MapCell& c = cell(a, x, y);
        if (c.lockNumber > 0) return tools_.count(c.lockNumber) > 0;  // the key passes at once
        if (c.passwordNumber > 0 && !hasPasswordTool(c.passwordNumber)) return false;
        if (c.requiredSwitch > 0 && !switchFits(a, c.requiredSwitch, x, y)) return false;
        return true;
    }

    bool itemsOpen(int a, int x, int y) const {
        const MapCell& c = cell(a, x, y);
        if (c.lockNumber > 0) return tools_.count(c.lockNumber) > 0;
        if (c.passwordNumber > 0 && c.kind != kPassage && !hasPasswordTool(c.passwordNumber)) return false;
        if (c.requiredSwitch > 0 && !switchFits(a, c.requiredSwitch, x, y)) return false;
        return true;
    }

    void flood(int startX, int startY) {
        for (Grid& g : seen_)
            for (auto& column : g) column.fill(false);
        std::deque<std::array<int, 3>> queue;
        auto push = [&](int a, int x, int y) {
            if (!seen_[a][x][y]) {
                seen_[a][x][y] = true;
                queue.push_back({a, x, y});
            }
        };
        if (count_ == 0 || !standable(1, startX, startY)) return;
        push(1, startX, startY);
        while (!queue.empty()) {
            const auto [a, x, y] = queue.front();
            queue.pop_front();
            moves(a, x, y, [&](int nx, int ny, int) { push(a, nx, ny); });
            const MapCell& c = cell(a, x, y);
            if (c.kind == kPassage && c.exitArea >= 1 && c.exitArea <= count_ && exitOpen(a, x, y) &&
                standable(c.exitArea, c.exitX, c.exitY))
                push(c.exitArea, c.exitX, c.exitY);
        }
    }

    std::set<int> obtainableTools() const {
        std::set<int> out;
        for (int a = 1; a <= count_; ++a) {
            const AreaRecord& area = s_.areas[a];
            for (int x = 1; x <= area.width; ++x)
                for (int y = 1; y <= area.height; ++y)
                    if (seen_[a][x][y] && area.map[x][y].toolType > 0 && itemsOpen(a, x, y))
                        out.insert(area.map[x][y].toolType);
            // An enemy that leaves a body can be met on a cell it stands on or walks.
            for (const EnemyRecord& e : area.enemies) {
                if (e.name.empty() || e.deathKind != 1 || e.lootTool == 0) continue;
                bool met = seen_[a][e.x][e.y];
                if (!e.heading.empty() && e.movePeriod > 0)
                    for (int x = std::max(1, e.patrolWest); x <= std::max(e.x, e.patrolEast); ++x)
                        for (int y = std::max(1, e.patrolSouth); y <= std::max(e.y, e.patrolNorth); ++y)
                            met = met || (area.inside(x, y) && seen_[a][x][y]);
                if (met) out.insert(e.lootTool);
            }
        }
        return out;
    }

    const GameState& s_;
    int count_ = 0;
    std::set<int> tools_;
    std::array<Grid, kAreaCount + 1> seen_{};
};

class Solving : public ::testing::Test {
protected:
    void SetUp() override { fillTypeTables(s); }

    // Builds a chapter from level text into the area table.
    void build(const std::string& areas) {
        const ChapterLoad load = parseChapter("fixture.txt", "chapter 1\n" + areas, s);
        ASSERT_TRUE(std::holds_alternative<ChapterData>(load)) << std::get<LevelError>(load).text();
        writeChapter(std::get<ChapterData>(load), s);
    }
    static std::string area(int n, int width, int height) {
        return "area " + std::to_string(n) + "\nname 房间" + std::to_string(n) + "\nwidth " + std::to_string(width) +
               "\nheight " + std::to_string(height) +
               "\nsoundSet 0\ncombatZone 0\nmusic js1\nfloorSound 2\nstepTime 200\nmap\n";
    }
    Solution solve(int x = 1, int y = 1) { return Solver(s).solve(x, y); }

    std::unique_ptr<GameState> state = createGameState();
    GameState& s = *state;
};

}  // namespace

TEST_F(Solving, ChapterOneCanBePlayedFromTheStartCellToTheMadman) {
    fillChapterAreas(s, 1);
    const Solution solution = solve(2, 1);
    EXPECT_TRUE(solution.lastAreaReached);
    EXPECT_EQ(solution.areasReached.size(), 14u);
    // The small key and the storeroom key lie open; the small key opens the
    // drawer with the room key; behind the room key's door the iron key and
    // the wild man's card are found.
    EXPECT_EQ(solution.toolsInOrder, (std::vector<int>{1, 2, 3, 4, 5}));

    // Without the small key in the bush the drawer, and so the north door
    // of the corridor, stay shut.
    s.areas[2].map[1][9].toolType = 0;
    const Solution shut = solve(2, 1);
    EXPECT_FALSE(shut.lastAreaReached);
    EXPECT_EQ(shut.areasReached, (std::set<int>{1, 2, 3, 5, 6}));
}

TEST_F(Solving, AKeyBehindItsOwnLockIsNoWay) {
    build(area(1, 3, 1) +
          "1 D.k\nexits\nD 门 door1 to 2 D lock 1\ncontainers\nk 柜子 lock 1 sound box holds tool 小钥匙\n" +
          area(2, 1, 1) + "1 D\nexits\nD 门 door1 to 1 D\n");
    EXPECT_FALSE(solve(2, 1).lastAreaReached);
    s.areas[1].map[3][1].lockNumber = 0;
    EXPECT_TRUE(solve(2, 1).lastAreaReached);
}

TEST_F(Solving, OneFirePitIsJumpedTwoAreNotAndObstaclesCannotBeJumped) {
    // A one-cell-wide passage: start at its west end, the exit at its east end.
    const std::string tail =
        "exits\nD 门 door1 to 2 D\nhazards\nf 火坑\n" + area(2, 1, 1) + "1 D\nexits\nD 门 door1 to 1 D\n";
    build(area(1, 5, 1) + "1 ..f.D\n" + tail);
    EXPECT_TRUE(solve().lastAreaReached);

    s.areas[1] = s.blankArea;
    s.areas[2] = s.blankArea;
    build(area(1, 5, 1) + "1 .ff.D\n" + tail);
    EXPECT_FALSE(solve().lastAreaReached);

    s.areas[1] = s.blankArea;
    s.areas[2] = s.blankArea;
    build(area(1, 5, 1) + "1 ..X.D\nobstacles\nX 石墙\n" + tail.substr(0, tail.find("hazards")) +
          tail.substr(tail.find("area 2")));
    EXPECT_FALSE(solve().lastAreaReached) << "an obstacle is neither walked nor jumped";
}

TEST_F(Solving, ASwitchOpensAnExitOnlyIfTheWayFitsItsOnTime) {
    // A button (on for 20 ticks, 10 s) at the west end of a long hall; the
    // door it opens stands `distance` steps further east.
    for (const auto& [distance, fits] : std::vector<std::pair<int, bool>>{{40, true}, {48, false}}) {
        s.areas[1] = s.blankArea;
        s.areas[2] = s.blankArea;
        const std::string row = "b" + std::string(static_cast<std::size_t>(distance - 1), '.') + "D";
        build(area(1, distance + 1, 1) + "1 " + row + "\nexits\nD 门 door1 to 2 D\nswitches\nb 按钮 controls D\n" +
              area(2, 1, 1) + "1 D\nexits\nD 门 door1 to 1 D\n");
        EXPECT_EQ(solve().lastAreaReached, fits) << distance << " steps of 200 ms";
    }
}

TEST_F(Solving, APasswordExitNeedsItsToolAndLootComesFromBodies) {
    build(area(1, 3, 1) + "1 .pD\nexits\nD 机械门 door2 to 2 D password 1\nitems\np tool 密码纸\n" + area(2, 1, 1) +
          "1 D\nexits\nD 机械门 door2 to 1 D\n");
    EXPECT_TRUE(solve().lastAreaReached);
    s.areas[1].map[2][1].toolType = 22;  // the card shows password 2, not 1
    EXPECT_FALSE(solve().lastAreaReached);

    s.areas[1] = s.blankArea;
    s.areas[2] = s.blankArea;
    build(area(1, 3, 1) + "1 ..D\nexits\nD 金属门 door3 to 2 D lock 5\nenemies\n野男 at 1,1\n" + area(2, 1, 1) +
          "1 D\nexits\nD 金属门 door3 to 1 D\n");
    EXPECT_TRUE(solve().lastAreaReached) << "the wild man leaves the metal card in his body";
    s.areas[1].enemies[1].deathKind = 0;
    EXPECT_FALSE(solve().lastAreaReached) << "an enemy that vanishes leaves nothing";
}
