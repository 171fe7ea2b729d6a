/*
 * Decides whether a chapter can be played through from a start cell, and explains the answer.
 * solveChapter repeats rounds. In each round, flood walks at the slowest speed, never onto a cell
 * an always-on trap hurts, from every reached cell and through each exit whose guards the tools in
 * hand open. obtainableTools then takes every tool lying on a reached, openable cell or carried by
 * an enemy whose patrol crosses a reached cell. Rounds stop when one adds neither a cell nor a
 * tool. Search holds the reached cells, the tools and the ChapterRoute, which is then completed
 * with switch checks, closed cells and the final enemy; routeText writes the route out.
 */
#include "chapters/solver.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <set>
#include <tuple>
#include <utility>

#include "combat/enemy_clock.h"
#include "movement/move_query.h"
#include "movement/way_finder.h"
#include "world/game_state.h"

namespace vaskelith {

namespace {

// Busy times are those of a player who has not gained speed yet.
constexpr int kSlowestSpeed = 0;

// The working state of one solve: what has been reached and what is in hand.
struct Search {
    // count is how many areas, from row 1 on, have a name; only those areas are searched.
    const GameState& s;
    int count = 0;
    std::vector<char> seen;  // by cellIndex
    // Tool types in hand; a tool once gained is never given up.
    std::set<int> tools;
    ChapterRoute route;
};

// Each coordinate gets kMapSize + 1 slots, so indices 0..kMapSize fit. cellIndex(n, 0, 0) is thus
// the size of a table for areas 0..n-1, as solveChapter uses with kAreaCount + 1 and
// cellsReachedWithin uses with 1.
int cellIndex(int a, int x, int y) { return (a * (kMapSize + 1) + x) * (kMapSize + 1) + y; }

const MapCell& cellOf(const GameState& s, int a, int x, int y) { return s.areas[a].map[x][y]; }

// The bounds test comes first, so the {0, 0} no-cell value and any other outside coordinates never
// index the table.
bool isSeen(const Search& k, int a, int x, int y) {
    return k.s.areas[a].inside(x, y) && k.seen[static_cast<std::size_t>(cellIndex(a, x, y))] != 0;
}

// A trap with period 0 hurts without pause; its cell is treated as one no walk may use.
bool alwaysHurts(const AreaRecord& area, int x, int y) {
    for (const TrapRecord& t : area.traps)
        if (!t.name.empty() && t.period == 0 && t.x == x && t.y == y) return true;
    return false;
}

bool standable(const GameState& s, int a, int x, int y) {
    const AreaRecord& area = s.areas[a];
    return enterable(area, x, y) && !alwaysHurts(area, x, y);
}

// The cells one move away that can be stood on, as the movement rules allow
// the moves.
void moves(const GameState& s, int a, int x, int y, const std::function<void(int, int)>& visit) {
    forEachMove(s.areas[a], x, y, kSlowestSpeed, [&](MoveKind, int, int, const MoveOutcome& move) {
        if (!alwaysHurts(s.areas[a], move.x, move.y)) visit(move.x, move.y);
    });
}

GuardedCell guardedCell(const GameState& s, int a, int x, int y) {
    const MapCell& c = cellOf(s, a, x, y);
    GuardedCell out;
    out.at = {a, x, y};
    out.exit = c.kind == kPassage;
    out.name = c.objectName;
    out.lockNumber = c.lockNumber;
    out.passwordNumber = c.passwordNumber;
    out.requiredSwitch = c.requiredSwitch;
    if (out.exit) out.leadsTo = {c.exitArea, c.exitX, c.exitY};
    return out;
}

bool guarded(const MapCell& c) { return c.lockNumber > 0 || c.passwordNumber > 0 || c.requiredSwitch > 0; }

// The cells of the chapter an enemy stands on as it patrols, in the order it
// walks them, from where the level data puts it until its way repeats.
std::vector<std::pair<int, int>> enemyWay(const EnemyRecord& placed) {
    std::vector<std::pair<int, int>> way{{placed.x, placed.y}};
    // A period of 0 or less means the enemy never moves, so the way is its own cell.
    if (placed.movePeriod <= 0) return way;
    EnemyRecord e = placed;
    // The walk is simulated on a copy and stops at the first repeat of position and heading, the
    // start included; a step that only turns adds no cell.
    std::set<std::tuple<int, int, PatrolHeading>> states{{e.x, e.y, e.heading}};
    for (;;) {
        patrolMove(e);
        if (!states.insert({e.x, e.y, e.heading}).second) break;
        if (way.back() != std::make_pair(e.x, e.y)) way.emplace_back(e.x, e.y);
    }
    return way;
}

// The first cell of the enemy's way the player can stand on; {0, 0} if none.
std::pair<int, int> meetingCell(const Search& k, int a, const EnemyRecord& e) {
    // Patrol order, not distance, decides which reached cell is the meeting place.
    for (const auto& [x, y] : enemyWay(e))
        if (isSeen(k, a, x, y)) return {x, y};
    return {0, 0};
}

// The fastest walk inside area a from (fx, fy) to (tx, ty); -1 if there is none.
int walkTime(const GameState& s, int a, int fx, int fy, int tx, int ty) {
    // The walk stays inside area a and avoids always-hurting cells, as the flood does.
    WayRules rules;
    rules.firstArea = a;
    rules.lastArea = a;
    rules.area = [&s](int area) -> const AreaRecord& { return s.areas[area]; };
    rules.speed = kSlowestSpeed;
    rules.standable = [&s](const WayCell& c) { return !alwaysHurts(s.areas[c.area], c.x, c.y); };
    WayFinder ways(std::move(rules));
    ways.searchFrom(WayCell{a, fx, fy});
    const WayCell target{a, tx, ty};
    return ways.reaches(target) ? static_cast<int>(ways.time(target)) : -1;
}

// Every cell that needs a switch, with the walk from its switch. The
// switch counts down on enemy ticks and the first may come at once after
// the press, so only its ticks but one are sure.
std::vector<SwitchCheck> switchChecks(const GameState& s, int count) {
    std::vector<SwitchCheck> out;
    for (int a = 1; a <= count; ++a) {
        const AreaRecord& area = s.areas[a];
        for (int x = 1; x <= area.width; ++x)
            for (int y = 1; y <= area.height; ++y) {
                const int k = area.map[x][y].requiredSwitch;
                if (k < 1 || k > kSwitchSlots) continue;
                SwitchCheck check;
                check.area = a;
                check.slot = k;
                check.name = area.switches[k].name;
                check.target = guardedCell(s, a, x, y);
                // A switch whose target x is 0 stays on for good, shown as -1. Otherwise one tick
                // is taken off: 3 on-ticks give 2 * kEnemyTickMs.
                check.onTime = area.switches[k].targetX == 0 ? -1 : (area.switches[k].onTicks - 1) * kEnemyTickMs;
                // Finds the first cell of the area, column by column, that carries switch k; the
                // loop conditions end the search there. Without such a cell, walkTime keeps its
                // default.
                for (int sx = 1; sx <= area.width && check.switchCell.area == 0; ++sx)
                    for (int sy = 1; sy <= area.height && check.switchCell.area == 0; ++sy)
                        if (area.map[sx][sy].switchNumber == k) check.switchCell = {a, sx, sy};
                if (check.switchCell.area != 0)
                    check.walkTime = walkTime(s, a, check.switchCell.x, check.switchCell.y, x, y);
                out.push_back(check);
            }
    }
    return out;
}

const SwitchCheck* switchFor(const Search& k, int a, int x, int y) {
    for (const SwitchCheck& check : k.route.switches)
        if (check.target.at == ChapterCell{a, x, y}) return &check;
    return nullptr;
}

bool switchUsable(const Search& k, int a, int x, int y) {
    // A switch helps only if the walk from it fits its on-time and its own cell has been reached.
    const SwitchCheck* check = switchFor(k, a, x, y);
    return check != nullptr && check->fits() &&
           isSeen(k, check->switchCell.area, check->switchCell.x, check->switchCell.y);
}

bool hasPasswordTool(const Search& k, int password) {
    for (int tool : k.tools)
        if (k.s.content().toolTypes[tool].passwordSlot == password) return true;
    return false;
}

enum class Use { Pass, Take };

// Whether the cell's guards let the player through it (Pass) or at its
// items (Take). A key opens its lock and passes or empties the cell at once,
// asking for neither password nor switch. An exit's password is asked only
// on passing, so the items on an exit cell need none.
bool opens(const Search& k, int a, int x, int y, Use use) {
    const MapCell& c = cellOf(k.s, a, x, y);
    // A lock decides alone: with its key the cell opens, whatever its password or switch.
    if (c.lockNumber > 0) return k.tools.count(c.lockNumber) > 0;
    // Taking from an exit skips the password; passing, or taking from a container, always asks for
    // it.
    const bool asked = use == Use::Pass || c.kind != kPassage;
    if (asked && c.passwordNumber > 0 && !hasPasswordTool(k, c.passwordNumber)) return false;
    if (c.requiredSwitch > 0 && !switchUsable(k, a, x, y)) return false;
    return true;
}

// Exits into areas past count, or onto a cell nobody can stand on, lead nowhere the search
// follows.
bool exitLeadsIn(const Search& k, const MapCell& c) {
    return c.kind == kPassage && c.exitArea >= 1 && c.exitArea <= k.count &&
           standable(k.s, c.exitArea, c.exitX, c.exitY);
}

// Walks everywhere the tools in hand allow, on from every cell reached so
// far. Reports whether a new cell was reached.
bool flood(Search& k, int round) {
    std::deque<std::array<int, 3>> queue;
    bool grew = false;
    auto push = [&](int a, int x, int y) {
        char& mark = k.seen[static_cast<std::size_t>(cellIndex(a, x, y))];
        if (mark) return;
        mark = 1;
        grew = true;
        queue.push_back({a, x, y});
    };
    // Round 1 starts from the start cell and records area 1 with an empty via. A chapter without
    // areas, or with a start cell nobody can stand on, reaches nothing.
    if (round == 1) {
        const ChapterCell start = k.route.start;
        if (k.count == 0 || !standable(k.s, 1, start.x, start.y)) return false;
        k.route.areas.push_back({1, round, {}, start});
        push(1, start.x, start.y);
    } else {
        // Later rounds walk on from every reached cell, since tools gained last round may open
        // exits from cells already seen. These seeds are not new, so they do not set grew.
        for (int a = 1; a <= k.count; ++a)
            for (int x = 1; x <= kMapSize; ++x)
                for (int y = 1; y <= kMapSize; ++y)
                    if (isSeen(k, a, x, y)) queue.push_back({a, x, y});
    }
    // Breadth first: push marks a cell before queuing it, so each cell is expanded once per round.
    while (!queue.empty()) {
        const auto [a, x, y] = queue.front();
        queue.pop_front();
        const int area = a;  // clang 14 cannot capture a structured binding
        moves(k.s, a, x, y, [&](int nx, int ny) { push(area, nx, ny); });
        const MapCell& c = cellOf(k.s, a, x, y);
        if (!exitLeadsIn(k, c) || !opens(k, a, x, y, Use::Pass)) continue;
        // An area is recorded once, with the round and the exit through which it was first opened;
        // later exits into it only add their landing cell.
        bool known = false;
        for (const AreaStep& step : k.route.areas) known = known || step.area == c.exitArea;
        if (!known)
            k.route.areas.push_back({c.exitArea, round, guardedCell(k.s, a, x, y), {c.exitArea, c.exitX, c.exitY}});
        push(c.exitArea, c.exitX, c.exitY);
    }
    return grew;
}

// Where each tool not yet in hand can be had now: the first place in area
// order, cells before bodies.
std::vector<ToolStep> obtainableTools(const Search& k, int round) {
    std::vector<ToolStep> found;
    // Skips tools already in hand and tools already found this round. The first place in area,
    // column, row and then enemy-slot order is kept.
    auto offer = [&](ToolStep step) {
        if (k.tools.count(step.tool)) return;
        for (const ToolStep& other : found)
            if (other.tool == step.tool) return;
        step.round = round;
        found.push_back(std::move(step));
    };
    for (int a = 1; a <= k.count; ++a) {
        const AreaRecord& area = k.s.areas[a];
        for (int x = 1; x <= area.width; ++x)
            for (int y = 1; y <= area.height; ++y) {
                const MapCell& c = area.map[x][y];
                if (c.toolType <= 0 || !isSeen(k, a, x, y) || !opens(k, a, x, y, Use::Take)) continue;
                ToolStep step;
                step.tool = c.toolType;
                step.source = c.containerName.empty() ? ToolSource::Floor : ToolSource::Container;
                step.place = guardedCell(k.s, a, x, y);
                offer(step);
            }
        for (int slot = 1; slot <= kEnemySlots; ++slot) {
            const EnemyRecord& e = area.enemies[slot];
            // Only an enemy with death kind 1 and a loot tool drops a tool, and only where its
            // patrol crosses a reached cell.
            if (e.name.empty() || e.deathKind != 1 || e.lootTool <= 0) continue;
            const auto [x, y] = meetingCell(k, a, e);
            if (x == 0) continue;
            ToolStep step;
            step.tool = e.lootTool;
            step.source = ToolSource::Body;
            step.place.at = {a, x, y};
            step.place.name = e.name;
            step.enemySlot = slot;
            offer(step);
        }
    }
    // Tools are sorted by number; each appears at most once, so the order is fully fixed.
    std::sort(found.begin(), found.end(), [](const ToolStep& l, const ToolStep& r) { return l.tool < r.tool; });
    return found;
}

std::vector<Blocker> blockersOf(const Search& k, int a, int x, int y) {
    const MapCell& c = cellOf(k.s, a, x, y);
    std::vector<Blocker> out;
    if (!isSeen(k, a, x, y)) out.push_back(Blocker::CellNotReached);
    // As in opens, a lock rules out the password and switch reasons.
    if (c.lockNumber > 0) {
        if (!k.tools.count(c.lockNumber)) out.push_back(Blocker::ToolMissing);
    } else {
        if (c.passwordNumber > 0 && !hasPasswordTool(k, c.passwordNumber)) out.push_back(Blocker::PasswordToolMissing);
        if (c.requiredSwitch > 0 && !switchUsable(k, a, x, y)) {
            const SwitchCheck* check = switchFor(k, a, x, y);
            // SwitchTooFar when the switch's cell is reached but the walk outlasts its on-time,
            // otherwise SwitchNotReached. The switch cell lies in the same area, by the way
            // switchChecks finds it.
            const bool reached = check != nullptr && check->switchCell.area != 0 &&
                                 isSeen(k, a, check->switchCell.x, check->switchCell.y);
            out.push_back(reached ? Blocker::SwitchTooFar : Blocker::SwitchNotReached);
        }
    }
    if (c.kind == kPassage && !exitLeadsIn(k, c)) out.push_back(Blocker::LandingNotStandable);
    return out;
}

}  // namespace

ChapterRoute solveChapter(const GameState& s, int startX, int startY) {
    // The seen table covers areas 0 through kAreaCount. Areas are counted from row 1 until the
    // first unnamed row; later rows are ignored even if named.
    Search k{s, 0, std::vector<char>(static_cast<std::size_t>(cellIndex(kAreaCount + 1, 0, 0)), 0), {}, {}};
    while (k.count < kAreaCount && !s.areas[k.count + 1].name.empty()) ++k.count;
    k.route.start = {1, startX, startY};
    k.route.lastArea = k.count;
    k.route.switches = switchChecks(s, k.count);

    // Each round either reaches new cells or gains new tools, both finite in number, so the loop
    // ends. Tools gained in a round can only open things in the next one.
    for (int round = 1;; ++round) {
        const bool grew = flood(k, round);
        const std::vector<ToolStep> gained = obtainableTools(k, round);
        for (const ToolStep& step : gained) {
            k.tools.insert(step.tool);
            k.route.tools.push_back(step);
        }
        if (!grew && gained.empty()) break;
    }

    // Set after the search, from the final set of reached cells.
    for (SwitchCheck& check : k.route.switches)
        check.switchReached =
            check.switchCell.area != 0 && isSeen(k, check.switchCell.area, check.switchCell.x, check.switchCell.y);
    std::vector<GuardedCell> guardedCells;
    for (int a = 1; a <= k.count; ++a) {
        const AreaRecord& area = s.areas[a];
        for (int x = 1; x <= area.width; ++x)
            for (int y = 1; y <= area.height; ++y)
                if (guarded(area.map[x][y])) guardedCells.push_back(guardedCell(s, a, x, y));
    }
    // What each tool opens: cells whose lock equals its key number, and unlocked cells whose
    // password equals its password slot.
    for (ToolStep& step : k.route.tools) {
        const int password = s.content().toolTypes[step.tool].passwordSlot;
        for (const GuardedCell& cell : guardedCells)
            if (cell.lockNumber == s.content().toolTypes[step.tool].keyNumber ||
                (password > 0 && cell.lockNumber == 0 && cell.passwordNumber == password))
                step.opens.push_back(cell);
    }
    // Only guarded cells in areas the route reached, and only those with at least one blocker, are
    // listed as closed.
    for (const GuardedCell& cell : guardedCells) {
        bool areaReached = false;
        for (const AreaStep& step : k.route.areas) areaReached = areaReached || step.area == cell.at.area;
        if (!areaReached) continue;
        std::vector<Blocker> blockers = blockersOf(k, cell.at.area, cell.at.x, cell.at.y);
        if (!blockers.empty()) k.route.closed.push_back({cell, std::move(blockers)});
    }
    // Takes the first enemy of death kind 2, in area then slot order. When its patrol crosses no
    // reached cell, it is recorded at its own cell with met false.
    for (int a = 1; a <= k.count && !k.route.finalEnemy; ++a)
        for (int slot = 1; slot <= kEnemySlots && !k.route.finalEnemy; ++slot) {
            const EnemyRecord& e = s.areas[a].enemies[slot];
            if (e.name.empty() || e.deathKind != 2) continue;
            const auto [x, y] = meetingCell(k, a, e);
            k.route.finalEnemy =
                FinalEnemy{e.name, slot, x == 0 ? ChapterCell{a, e.x, e.y} : ChapterCell{a, x, y}, x != 0};
        }
    // Solved means some area step is the last counted area.
    for (const AreaStep& step : k.route.areas)
        k.route.lastAreaReached = k.route.lastAreaReached || (k.count > 0 && step.area == k.count);
    return k.route;
}

std::vector<std::pair<int, int>> patrolWay(const EnemyRecord& placed) { return enemyWay(placed); }

// The same walk as the flood, but in one area and without exits or guards. Starting cells of other
// areas, or cells nobody can stand on, are dropped. reached also serves as the queue, so the
// result is in breadth-first order.
std::vector<ChapterCell> cellsReachedWithin(const GameState& s, int a, const std::vector<ChapterCell>& from) {
    std::vector<char> seen(static_cast<std::size_t>(cellIndex(1, 0, 0)), 0);
    std::vector<ChapterCell> reached;
    auto push = [&](int x, int y) {
        // Uses area index 0, since the table holds only one area.
        char& mark = seen[static_cast<std::size_t>(cellIndex(0, x, y))];
        if (mark) return;
        mark = 1;
        reached.push_back({a, x, y});
    };
    for (const ChapterCell& c : from)
        if (c.area == a && standable(s, a, c.x, c.y)) push(c.x, c.y);
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const ChapterCell c = reached[i];
        moves(s, a, c.x, c.y, [&](int nx, int ny) { push(nx, ny); });
    }
    return reached;
}

namespace {

std::string cellText(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

std::string areaText(const GameState& s, int a) { return "area " + std::to_string(a) + " " + s.areas[a].name; }

std::string toolText(const GameState& s, int tool) {
    return "tool " + std::to_string(tool) + " " + s.content().toolTypes[tool].name;
}

std::string guardsText(const GuardedCell& c) {
    std::string out;
    if (c.lockNumber) out += " lock " + std::to_string(c.lockNumber);
    if (c.passwordNumber) out += " password " + std::to_string(c.passwordNumber);
    if (c.requiredSwitch) out += " switch " + std::to_string(c.requiredSwitch);
    // Drops the first space: lock 3 and password 2 give " [lock 3 password 2]", and no guards give
    // an empty string.
    return out.empty() ? "" : " [" + out.substr(1) + "]";
}

// "exit 门 (2,20) of area 1 走廊 to area 4 [lock 3]"
std::string guardedText(const GameState& s, const GuardedCell& c) {
    std::string out = c.exit ? "exit" : "container";
    if (!c.name.empty()) out += " " + c.name;
    out += " " + cellText(c.at.x, c.at.y) + " of " + areaText(s, c.at.area);
    if (c.exit) out += " to area " + std::to_string(c.leadsTo.area);
    return out + guardsText(c);
}

std::string switchText(const GameState& s, const SwitchCheck& check) {
    std::string out = "switch " + std::to_string(check.slot) + " " + check.name + " of " + areaText(s, check.area);
    // A switch with no cell on the map shows as "on no cell". A walk or on-time of -1 prints as
    // "none" or "for good".
    out += check.switchCell.area ? " at " + cellText(check.switchCell.x, check.switchCell.y) : " on no cell";
    out += " -> " + guardedText(s, check.target) + ": walk ";
    out += check.walkTime < 0 ? "none" : std::to_string(check.walkTime) + " ms";
    out += ", on ";
    out += check.onTime < 0 ? "for good" : std::to_string(check.onTime) + " ms";
    out += check.fits() ? ", fits" : ", does not fit";
    if (!check.switchReached) out += ", the switch is not reached";
    return out;
}

std::string blockerText(const GameState& s, const GuardedCell& c, Blocker b) {
    switch (b) {
        case Blocker::CellNotReached: return "its cell is not reached";
        case Blocker::ToolMissing: return toolText(s, c.lockNumber) + " cannot be had";
        case Blocker::PasswordToolMissing:
            return "no tool showing password " + std::to_string(c.passwordNumber) + " can be had";
        case Blocker::SwitchNotReached: return "switch " + std::to_string(c.requiredSwitch) + " is not reached";
        case Blocker::SwitchTooFar:
            return "the walk from switch " + std::to_string(c.requiredSwitch) + " outlasts its on-time";
        case Blocker::LandingNotStandable: return "it lands where nobody can stand";
    }
    // Reached only for a value outside the listed blockers.
    return "";
}

}  // namespace

std::string routeText(const GameState& s, const ChapterRoute& route) {
    std::string out;
    auto line = [&out](const std::string& text) { out += text + "\n"; };
    line("start: " + areaText(s, 1) + " " + cellText(route.start.x, route.start.y));
    line("areas, in the order they are reached:");
    for (const AreaStep& step : route.areas) {
        std::string text = "  round " + std::to_string(step.round) + ": " + areaText(s, step.area);
        // An empty via marks the start step of round 1.
        if (step.via.at.area == 0)
            text += ", start at " + cellText(step.lands.x, step.lands.y);
        else
            text += ", through " + guardedText(s, step.via) + ", landing at " + cellText(step.lands.x, step.lands.y);
        line(text);
    }
    line("tools, in the order they become obtainable:");
    for (const ToolStep& step : route.tools) {
        std::string text = "  round " + std::to_string(step.round) + ": " + toolText(s, step.tool) + ", " +
                           areaText(s, step.place.at.area) + " " + cellText(step.place.at.x, step.place.at.y);
        switch (step.source) {
            case ToolSource::Floor: text += ", on the floor"; break;
            case ToolSource::Container: text += ", in container " + step.place.name; break;
            case ToolSource::Body:
                text += ", carried by " + step.place.name + " (enemy " + std::to_string(step.enemySlot) + ")";
                break;
        }
        text += guardsText(step.place);
        line(text);
        for (const GuardedCell& cell : step.opens) line("    opens " + guardedText(s, cell));
    }
    if (route.switches.empty()) line("switches: none");
    for (const SwitchCheck& check : route.switches) line(switchText(s, check));
    if (route.finalEnemy) {
        const FinalEnemy& e = *route.finalEnemy;
        line("final enemy: " + e.name + " (enemy " + std::to_string(e.slot) + ") in " + areaText(s, e.at.area) + " " +
             (e.met ? "met at " : "never met, stands at ") + cellText(e.at.x, e.at.y));
    }
    for (const ClosedCell& closed : route.closed) {
        std::string text = "stays closed: " + guardedText(s, closed.cell) + ": ";
        for (std::size_t i = 0; i < closed.blockers.size(); ++i)
            text += (i ? "; " : "") + blockerText(s, closed.cell, closed.blockers[i]);
        line(text);
    }
    // Three endings: no areas at all, the last area reached, or stuck, with the reached and
    // missing areas listed.
    if (route.lastArea == 0) {
        line("stuck: the chapter has no areas");
    } else if (route.lastAreaReached) {
        line("solved: the last area, " + areaText(s, route.lastArea) + ", is reached");
    } else {
        std::string reached, missing;
        for (int a = 1; a <= route.lastArea; ++a) {
            bool was = false;
            for (const AreaStep& step : route.areas) was = was || step.area == a;
            (was ? reached : missing) += " " + std::to_string(a);
        }
        line("areas reached:" + (reached.empty() ? std::string(" none") : reached));
        line("areas not reached:" + missing);
        line("stuck: the last area, " + areaText(s, route.lastArea) + ", is not reached");
    }
    return out;
}

}  // namespace vaskelith
