/*
 * Turns the target chosen from the survey into spoken directions. It builds WayRules confined to
 * the current area and runs a WayFinder from the player's cell. It aims at the target or, when the
 * target cannot be stood on, at its cheapest reachable neighbour. It then merges the legs into
 * runs and says only the first kRunsSaid of them. Each call starts from the player's current cell,
 * so asking again after walking gives the next runs.
 */
#include "exploration/way_to_target.h"

#include <vector>

#include "movement/hazards.h"
#include "movement/way_finder.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "shell/places.h"
#include "world/decimal.h"

namespace vaskelith {

namespace {
// How many runs of legs are said at once: enough to walk on, few enough to keep.
constexpr int kRunsSaid = 2;

// A run is consecutive legs of the same kind and direction; count is how many legs it merges.
struct Run {
    MoveKind kind;
    int dx;
    int dy;
    int count;
};

// North is y+1. A vertical component is checked first, so only a purely horizontal run reaches the
// east or west test.
Text directionWord(int dx, int dy) {
    if (dy > 0) return Text::WayNorth;
    if (dy < 0) return Text::WaySouth;
    return dx < 0 ? Text::WayWest : Text::WayEast;
}

// A hazard that is always on and hurts through the armour worn is never
// stood on; one that cycles is the player's to time, as it is on foot.
bool alwaysHurts(const GameState& s, const WayCell& c) {
    // Only a named trap at this cell that never cycles (period 0), is active and beats the worn
    // armour makes the cell unstandable.
    for (const TrapRecord& h : s.currentArea.traps)
        if (!h.name.empty() && h.x == c.x && h.y == c.y && h.period == 0 && h.active == 1 &&
            hazardHurts(h, s.currentArmor))
            return true;
    return false;
}

std::vector<Run> runsOf(const std::vector<WayLeg>& legs) {
    std::vector<Run> runs;
    for (const WayLeg& leg : legs) {
        // For legs walk-north, walk-north, walk-east, this gives runs {Walk, 0, 1, 2} and {Walk,
        // 1, 0, 1}.
        if (!runs.empty() && runs.back().kind == leg.kind && runs.back().dx == leg.dx && runs.back().dy == leg.dy)
            ++runs.back().count;
        else
            runs.push_back({leg.kind, leg.dx, leg.dy, 1});
    }
    return runs;
}
}  // namespace

std::string wayToTarget(const Game& g) {
    const GameState& s = g.s;
    const PlayerMemory& m = g.memory;
    // A targetArea of 0 means no target has been chosen.
    if (m.targetArea == 0) return g.texts[Text::WayNoTarget];
    if (m.targetArea != s.currentAreaIndex) return g.texts[Text::WayTargetElsewhere];
    const Landmark& target = m.target;
    if (target.x == s.playerX && target.y == s.playerY)
        return g.texts.format(Text::WayArrived, {{"what", target.what}});

    const int area = s.currentAreaIndex;
    WayRules rules;
    rules.firstArea = area;
    rules.lastArea = area;
    // The area index is ignored because the search spans the current area alone.
    rules.area = [&s](int) -> const AreaRecord& { return s.currentArea; };
    rules.speed = s.speed;
    // The player's own cell stays standable even on a hazard that always hurts. Otherwise,
    // searchFrom would reject the start and nothing would be reached.
    rules.standable = [&s](const WayCell& c) { return (c.x == s.playerX && c.y == s.playerY) || !alwaysHurts(s, c); };
    WayFinder finder(rules);
    finder.searchFrom({area, s.playerX, s.playerY});

    // A target the player cannot stand on (a container in a wall) is
    // reached beside it.
    WayCell goal{area, target.x, target.y};
    if (!finder.reaches(goal)) {
        long long best = WayFinder::kUnreached;
        // The comparison is strict, so among neighbours of equal time the first in kMoveDirections
        // order is kept.
        for (const auto& d : kMoveDirections) {
            const WayCell beside{area, target.x + d[0], target.y + d[1]};
            if (beside.x == s.playerX && beside.y == s.playerY)
                return g.texts.format(Text::WayArrived, {{"what", target.what}});
            // The inside check keeps a neighbour off the edge of the map out of the search lookup.
            if (s.currentArea.inside(beside.x, beside.y) && finder.reaches(beside) && finder.time(beside) < best) {
                best = finder.time(beside);
                goal = beside;
            }
        }
        if (best == WayFinder::kUnreached) return g.texts[Text::WayNone];
    }

    const std::vector<Run> runs = runsOf(finder.legsTo(goal));
    std::string text;
    // With three runs, two are said and WayMore reports 1 more. With two or fewer, the text ends
    // by naming the target.
    for (std::size_t i = 0; i < runs.size() && i < static_cast<std::size_t>(kRunsSaid); ++i) {
        const Run& run = runs[i];
        const Text form = run.kind == MoveKind::Jump ? (i == 0 ? Text::WayJumpFirst : Text::WayJumpThen)
                                                     : (i == 0 ? Text::WayWalkFirst : Text::WayWalkThen);
        text += g.texts.format(form, {{"dir", g.texts[directionWord(run.dx, run.dy)]}, {"n", decimal(run.count)}});
    }
    if (runs.size() > static_cast<std::size_t>(kRunsSaid))
        text += g.texts.format(Text::WayMore, {{"n", decimal(static_cast<int>(runs.size()) - kRunsSaid)}});
    else
        text += g.texts.format(Text::WayThenThere, {{"what", target.what}});
    return text;
}

void wayCommand(Game& g) { showMessage(g, wayToTarget(g)); }

}  // namespace vaskelith
