// Moves asked about before they are made: every walk and jump the keys make
// costs the busy time the move query said and ends where it said, and a way
// the way-finder plans is played as planned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "movement/move_query.h"
#include "movement/way_finder.h"
#include "platform/platform.h"
#include "sound/sound_names.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {

enum class Ground { Floor, Obstacle, Water, Hazard, Exit, Enemy, OffGrid };

void lay(Harness& h, AreaRecord& a, int x, int y, Ground ground) {
    if (!a.inside(x, y)) return;
    MapCell& c = a.map[x][y];
    switch (ground) {
        case Ground::Floor:
        case Ground::OffGrid: break;
        case Ground::Obstacle: c.kind = kObstacle; break;
        case Ground::Water: c.floorSound = kWaterFloor; break;
        case Ground::Hazard:
            // It burns at every step and leaves the player standing.
            a.traps[1] = h.s.content().trapTypes[1];
            a.traps[1].active = 1;
            a.traps[1].x = x;
            a.traps[1].y = y;
            break;
        case Ground::Exit: c.kind = kPassage; break;
        case Ground::Enemy:
            a.enemies[1] = h.s.content().enemyTypes[1];
            a.enemies[1].x = x;
            a.enemies[1].y = y;
            a.enemies[1].hitPoints = a.enemies[1].maxHitPoints;
            break;
    }
}

int keyOf(int dx, int dy) {
    if (dy > 0) return kKeyUp;
    if (dy < 0) return kKeyDown;
    return dx < 0 ? kKeyLeft : kKeyRight;
}

}  // namespace

TEST(MoveQuery, EveryMoveCostsWhatTheQuerySaidAndLandsWhereItSaid) {
    struct Case {
        const char* what;
        MoveKind kind;
        Ground under;  // the cell the move starts from
        Ground next;   // the cell walked onto, or jumped over
        Ground after;  // the cell a jump lands on
        MoveRefusal expected;
    };
    using G = Ground;
    using R = MoveRefusal;
    const MoveKind walk = MoveKind::Walk, jump = MoveKind::Jump;
    const Case cases[] = {
        {"walk onto floor", walk, G::Floor, G::Floor, G::Floor, R::None},
        {"walk off the grid", walk, G::Floor, G::OffGrid, G::OffGrid, R::Edge},
        {"walk into an obstacle", walk, G::Floor, G::Obstacle, G::Floor, R::Obstacle},
        {"walk onto water", walk, G::Floor, G::Water, G::Floor, R::None},
        {"walk from water", walk, G::Water, G::Floor, G::Floor, R::None},
        {"walk onto a burning hazard", walk, G::Floor, G::Hazard, G::Floor, R::None},
        {"walk onto an exit", walk, G::Floor, G::Exit, G::Floor, R::None},
        {"walk onto an enemy", walk, G::Floor, G::Enemy, G::Floor, R::None},
        {"jump onto floor", jump, G::Floor, G::Floor, G::Floor, R::None},
        {"jump over a burning hazard", jump, G::Floor, G::Hazard, G::Floor, R::None},
        {"jump onto a burning hazard", jump, G::Floor, G::Floor, G::Hazard, R::None},
        {"jump over an exit", jump, G::Floor, G::Exit, G::Floor, R::None},
        {"jump onto an exit", jump, G::Floor, G::Floor, G::Exit, R::None},
        {"jump over water", jump, G::Floor, G::Water, G::Floor, R::None},
        {"jump onto water", jump, G::Floor, G::Floor, G::Water, R::None},
        {"jump from water", jump, G::Water, G::Floor, G::Floor, R::Water},
        {"jump over an obstacle", jump, G::Floor, G::Obstacle, G::Floor, R::Obstacle},
        {"jump onto an obstacle", jump, G::Floor, G::Floor, G::Obstacle, R::Obstacle},
        {"jump with the landing off the grid", jump, G::Floor, G::Floor, G::OffGrid, R::Edge},
        {"jump from the edge cell", jump, G::Floor, G::OffGrid, G::OffGrid, R::Edge},
    };
    // The cell left takes 250 ms a step, every other cell 600 ms: the busy
    // time must come from the cell left, tripled for a jump before the
    // speed shortens it.
    struct Speed {
        int speed, walkBusy, jumpBusy;
    };
    const Speed speeds[] = {{0, 250, 750}, {1, 247, 742}, {37, 157, 472}, {90, 55, 75}};
    for (const Case& c : cases)
        for (const auto& d : kMoveDirections)
            for (const Speed& sp : speeds) {
                Harness h;
                // A 7 x 7 area; the player starts in the middle, or as near
                // to the edge ahead as the case needs.
                const int toEdge = c.next == G::OffGrid ? 0 : c.after == G::OffGrid ? 1 : 3;
                const int x = 4 + d[0] * (3 - toEdge), y = 4 + d[1] * (3 - toEdge);
                AreaRecord& a = h.startInArea(7, 7, x, y, 2, 600, 1);
                a.map[x][y].stepTime = 250;
                lay(h, a, x, y, c.under);
                lay(h, a, x + d[0], y + d[1], c.next);
                if (c.kind == jump) lay(h, a, x + 2 * d[0], y + 2 * d[1], c.after);
                h.s.speed = sp.speed;
                h.s.hitPoints = 1000;
                SCOPED_TRACE(std::string(c.what) + ", direction " + std::to_string(d[0]) + "," + std::to_string(d[1]) +
                             ", speed " + std::to_string(sp.speed));

                const MoveOutcome said = testMove(a, x, y, c.kind, d[0], d[1], sp.speed);
                EXPECT_EQ(said.refusal, c.expected);
                const int reach = c.kind == walk ? 1 : 2;
                const int expectedX = said.allowed() ? x + reach * d[0] : x;
                const int expectedY = said.allowed() ? y + reach * d[1] : y;
                EXPECT_EQ(said.x, expectedX);
                EXPECT_EQ(said.y, expectedY);
                const int expectedBusy = c.expected == R::Water ? 0 : c.kind == walk ? sp.walkBusy : sp.jumpBusy;
                EXPECT_EQ(said.busy, expectedBusy);

                h.key(keyOf(d[0], d[1]), c.kind == jump ? kShift : kNoModifier);
                EXPECT_EQ(h.platform.timerInterval(Timer::Player), said.busy);
                EXPECT_EQ(h.s.playerBusy, said.busy > 0 ? 1 : 0);
                EXPECT_EQ(h.s.playerX, said.x);
                EXPECT_EQ(h.s.playerY, said.y);
                EXPECT_EQ(h.s.hitPoints < 1000, c.kind == walk ? c.next == G::Hazard : c.after == G::Hazard)
                    << "only the cell landed on burns";
            }
}

// The way-finder's legs, pressed as keys, reach the cell it planned for in
// the time it planned, around what the caller will not stand on and what
// the caller charges for.
TEST(WayFinder, TheWayPlannedIsTheWayPlayed) {
    Harness h;
    // y 3  . . . . . . .
    // y 2  . X . f . . .
    // y 1  P . . . w . T     P the player, X an obstacle, f a hazard the
    //                        caller will not stand on, w a watched cell
    AreaRecord& a = h.startInArea(7, 3, 1, 1, 2, 200, 1);
    a.map[2][2].kind = kObstacle;
    a.map[3][1].stepTime = 300;
    h.s.speed = 37;
    const WayCell hazard{1, 4, 2}, watched{1, 5, 1}, target{1, 7, 1};
    const long long watchedCost = 5000;
    WayRules rules;
    rules.area = [&](int) -> const AreaRecord& { return h.s.currentArea; };
    rules.speed = h.s.speed;
    rules.standable = [&](const WayCell& c) { return !(c == hazard); };
    rules.surcharge = [&](const WayLeg& leg) { return leg.to == watched ? watchedCost : 0; };
    WayFinder ways(rules);
    ways.searchFrom(WayCell{1, 1, 1});
    ASSERT_TRUE(ways.reaches(target));
    EXPECT_FALSE(ways.reaches(hazard));
    EXPECT_FALSE(ways.reaches(WayCell{1, 2, 2})) << "an obstacle is never stood on";

    const std::vector<WayLeg> legs = ways.legsTo(target);
    ASSERT_FALSE(legs.empty());
    long long played = 0;
    for (const WayLeg& leg : legs) {
        EXPECT_FALSE(leg.to == watched) << "the charge for the watched cell is worth a detour";
        ASSERT_EQ(h.s.playerX, leg.from.x);
        ASSERT_EQ(h.s.playerY, leg.from.y);
        h.key(keyOf(leg.dx, leg.dy), leg.kind == MoveKind::Jump ? kShift : kNoModifier);
        EXPECT_EQ(h.s.playerX, leg.to.x);
        EXPECT_EQ(h.s.playerY, leg.to.y);
        const int busy = h.platform.timerInterval(Timer::Player);
        played += busy;
        h.advance(busy);
    }
    EXPECT_EQ(h.s.playerX, target.x);
    EXPECT_EQ(h.s.playerY, target.y);
    EXPECT_EQ(played, ways.time(target));
}
