/*
 * Finds level-design faults in a chapter's data and reports each one with its file and the data
 * line that caused it. A Checker writes the chapter into a fresh game state built from the
 * built-in content and solves the chapter once in its constructor. run then does seven checks in a
 * fixed order, each adding to one fault list. Doors, the start, hazards, bodies and tool counts
 * are checked from the area table directly; the tool-route and final-enemy checks also read the
 * solved route. A fault's line is found by looking up its cell, enemy or hazard in the chapter
 * data, falling back to the area's own line.
 */
#include "checks/content_checks.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "chapters/solver.h"
#include "types/type_tables.h"
#include "world/game_state.h"

namespace vaskelith {

namespace {

// For example, x 3 and y 4 give "(3,4)".
std::string cellText(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

class Checker {
public:
    // state_ is declared before s_, so it already exists when s_ binds to it. The route is solved
    // only after writeChapter has filled the state, and count_ is the number of areas in the data.
    Checker(const ChapterData& data, int startX, int startY)
        : data_(data), state_(createGameState(builtInContent())), s_(*state_), startX_(startX), startY_(startY) {
        writeChapter(data_, s_);
        count_ = static_cast<int>(data_.areas.size());
        route_ = solveChapter(s_, startX_, startY_);
    }

    // The faults are moved out, so each Checker runs once, as checkChapterContent does.
    std::vector<LevelError> run() {
        doorsComeInPairs();
        startOnOpenFloor();
        hazardSlotsWhereSomeoneCanStand();
        bodiesFallWhereThePlayerCanStand();
        oneToolPerLockAndPassword();
        theWayThroughGetsEveryTool();
        oneFinalEnemyInTheLastArea();
        return std::move(faults_);
    }

private:
    void fault(int line, std::string message) { faults_.push_back({data_.file, line, std::move(message)}); }

    // Area a of the state is entry a-1 of the data, because the state counts areas from 1.
    const AreaData& areaData(int a) const { return data_.areas[static_cast<std::size_t>(a - 1)]; }

    std::string areaText(int a) const { return "area " + std::to_string(a) + " " + s_.areas[a].name; }

    // The line that defined what stands on the cell, else the area's own.
    int cellLine(int a, int x, int y) const {
        // The first placed cell at (x, y) gives the line.
        for (const PlacedCell& p : areaData(a).cells)
            if (p.x == x && p.y == y) return p.line;
        return areaData(a).line;
    }

    int enemyLine(int a, int slot) const { return areaData(a).enemies[static_cast<std::size_t>(slot - 1)].line; }

    // Only hazards with a nonzero slotX take a trap slot, so the line comes from the slot-th of
    // those. With hazards A (slotX 0), B and C, slot 2 gives C's line.
    int hazardSlotLine(int a, int slot) const {
        int k = 0;
        for (const PlacedHazard& h : areaData(a).hazards)
            if (h.slotX != 0 && ++k == slot) return h.line;
        return areaData(a).line;
    }

    // The line of the hazard heard or hurting on the cell, else the area's.
    int hazardLine(int a, int x, int y) const {
        for (const PlacedHazard& h : areaData(a).hazards)
            if ((h.markerX == x && h.markerY == y) || (h.slotX == x && h.slotY == y)) return h.line;
        return areaData(a).line;
    }

    // A named trap with period 0 counts as always hurting; traps with any other period are not
    // counted here.
    bool alwaysHurts(int a, int x, int y) const {
        for (const TrapRecord& t : s_.areas[a].traps)
            if (!t.name.empty() && t.period == 0 && t.x == x && t.y == y) return true;
        return false;
    }

    // What keeps a player (or a body) off the cell, "" when nothing does.
    std::string whatBars(int a, int x, int y) const {
        const AreaRecord& area = s_.areas[a];
        // This is tested first, so the map is never read outside the area.
        if (!area.inside(x, y)) return "outside the area";
        const MapCell& c = area.map[x][y];
        if (c.kind == kObstacle) return "on the obstacle " + c.objectName;
        if (alwaysHurts(a, x, y)) return "on a hazard that always hurts";
        return "";
    }

    // An obstacle wins over an exit, and either wins over a container; a cell with none of them is
    // called an item.
    static std::string roleText(const MapCell& c) {
        if (c.kind == kObstacle) return "the obstacle " + c.objectName;
        if (c.kind == kPassage) return "the exit " + c.objectName;
        if (!c.containerName.empty()) return "the container " + c.containerName;
        return "an item";
    }

    template <typename Visit>
    void eachCell(Visit visit) const {
        for (int a = 1; a <= count_; ++a)
            for (int x = 1; x <= s_.areas[a].width; ++x)
                for (int y = 1; y <= s_.areas[a].height; ++y) visit(a, x, y, s_.areas[a].map[x][y]);
    }

    void doorsComeInPairs() {
        // Example: an exit at (5,8) of area 1 that lands on (1,1) of area 2 passes only if (1,1)
        // of area 2 is an exit landing on (5,8) of area 1.
        eachCell([&](int a, int x, int y, const MapCell& c) {
            if (c.kind != kPassage) return;
            const std::string exit = "the exit " + c.objectName + " at " + cellText(x, y) + " of " + areaText(a);
            const std::string barred = whatBars(c.exitArea, c.exitX, c.exitY);
            // A barred landing is reported on its own, and the check returns before the landing
            // cell is read.
            if (!barred.empty()) {
                fault(cellLine(a, x, y),
                      exit + " lands " + barred + " at " + cellText(c.exitX, c.exitY) + " of " + areaText(c.exitArea));
                return;
            }
            const MapCell& landing = s_.areas[c.exitArea].map[c.exitX][c.exitY];
            if (landing.kind == kPassage && landing.exitArea == a && landing.exitX == x && landing.exitY == y) return;
            fault(cellLine(a, x, y), exit + " lands on " + cellText(c.exitX, c.exitY) + " of " + areaText(c.exitArea) +
                                         ", which is not the exit leading back: doors come in pairs");
        });
    }

    void startOnOpenFloor() {
        const AreaRecord& first = s_.areas[1];
        const std::string start = "the player starts at " + cellText(startX_, startY_) + " of " + areaText(1);
        // Outside area 1 the start cell cannot be read, so the check stops here.
        if (!first.inside(startX_, startY_)) return fault(areaData(1).line, start + ", outside the area");
        const MapCell& c = first.map[startX_][startY_];
        if (c.kind != CellKind::Open) fault(cellLine(1, startX_, startY_), start + ", on " + roleText(c));
        // This is stricter than whatBars: a hazard type on the cell, or any named trap there,
        // counts whatever its period.
        bool hazard = c.hazardType > 0;
        for (const TrapRecord& t : first.traps)
            hazard = hazard || (!t.name.empty() && t.x == startX_ && t.y == startY_);
        if (hazard) fault(hazardLine(1, startX_, startY_), start + ", on a hazard");
    }

    void hazardSlotsWhereSomeoneCanStand() {
        for (int a = 1; a <= count_; ++a)
            for (int slot = 1; slot <= kTrapSlots; ++slot) {
                const TrapRecord& t = s_.areas[a].traps[slot];
                // Only named slots count; a trap hurting on an obstacle or an exit is a fault.
                if (t.name.empty()) continue;
                const MapCell& c = s_.areas[a].map[t.x][t.y];
                if (c.kind == kObstacle || c.kind == kPassage)
                    fault(hazardSlotLine(a, slot), "the hazard " + t.name + " hurts at " + cellText(t.x, t.y) + " of " +
                                                       areaText(a) + ", on " + roleText(c));
            }
    }

    // The cells of area a a player can get to from where the exits into it
    // land (and from the start cell, in area 1).
    std::set<std::pair<int, int>> reachedWithin(int a) const {
        // Exits from every area, area a itself included, give entry cells; duplicates are passed
        // on as found.
        std::vector<ChapterCell> entries;
        if (a == 1) entries.push_back({1, startX_, startY_});
        eachCell([&](int, int, int, const MapCell& c) {
            if (c.kind == kPassage && c.exitArea == a) entries.push_back({a, c.exitX, c.exitY});
        });
        std::set<std::pair<int, int>> out;
        for (const ChapterCell& c : cellsReachedWithin(s_, a, entries)) out.insert({c.x, c.y});
        return out;
    }

    // An enemy that leaves a body may die on any cell of its patrol, and the
    // body then lies there with its loot: on an obstacle or an exit it could
    // never be searched, and a tool in it would be lost for good.
    void bodiesFallWhereThePlayerCanStand() {
        for (int a = 1; a <= count_; ++a) {
            const AreaRecord& area = s_.areas[a];
            std::set<std::pair<int, int>> reached;
            // The reachable cells are worked out at most once per area, and only when an enemy of
            // that area leaves a body.
            bool reachedKnown = false;
            for (int slot = 1; slot <= kEnemySlots; ++slot) {
                const EnemyRecord& e = area.enemies[slot];
                // Enemies whose deathKind is not 1 leave no body, so they are skipped here.
                if (e.name.empty() || e.deathKind != 1) continue;
                if (!reachedKnown) {
                    reached = reachedWithin(a);
                    reachedKnown = true;
                }
                for (const auto& [x, y] : patrolWay(e)) {
                    const std::string body = e.name + "'s body would lie at " + cellText(x, y) + " of " + areaText(a);
                    std::string barred = whatBars(a, x, y);
                    const MapCell& c = area.map[x][y];
                    // A free cell that already holds loot or a container is barred too, and so is
                    // an exit, because the body would take its place.
                    const bool holds = c.weaponType > 0 || c.supplyType > 0 || c.armorType > 0 || c.toolType > 0 ||
                                       !c.containerName.empty();
                    if (barred.empty() && (c.kind == kPassage || holds))
                        barred = "on " + roleText(c) + ", which it would take the place of";
                    // Each patrol cell is judged on its own, so one enemy can give several faults.
                    // A barred cell is reported instead of an unreachable one.
                    if (!barred.empty()) {
                        fault(enemyLine(a, slot), body + ", " + barred);
                    } else if (!reached.count({x, y})) {
                        fault(enemyLine(a, slot), body + ", where the player cannot get");
                    }
                }
            }
        }
    }

    void oneToolPerLockAndPassword() {
        // Where each tool of the chapter is: cells, and bodies.
        std::map<int, std::vector<int>> toolLines;
        eachCell([&](int a, int x, int y, const MapCell& c) {
            if (c.toolType > 0) toolLines[c.toolType].push_back(cellLine(a, x, y));
        });
        for (int a = 1; a <= count_; ++a)
            for (int slot = 1; slot <= kEnemySlots; ++slot) {
                const EnemyRecord& e = s_.areas[a].enemies[slot];
                if (e.name.empty() || e.lootTool <= 0) continue;
                // A tool carried by an enemy that leaves no body is reported and is not counted as
                // a place.
                if (e.deathKind == 1)
                    toolLines[e.lootTool].push_back(enemyLine(a, slot));
                else
                    fault(enemyLine(a, slot), e.name + " carries the tool " + s_.content().toolTypes[e.lootTool].name +
                                                  " but leaves no body to take it from");
            }
        std::set<int> needed;
        // Marks the tool as needed and faults unless exactly one place holds it. count() is tested
        // first so that a missing tool is not added to toolLines. With three places, the message
        // names the first two lines.
        auto expectOne = [&](int tool, int line, const std::string& what) {
            needed.insert(tool);
            const std::size_t n = toolLines.count(tool) ? toolLines[tool].size() : 0;
            if (n == 1) return;
            const std::string name = s_.content().toolTypes[tool].name;
            fault(line, what + " needs one tool " + std::to_string(tool) + " " + name + ", the chapter has " +
                            std::to_string(n) +
                            (n > 1 ? " (lines " + std::to_string(toolLines[tool][0]) + " and " +
                                         std::to_string(toolLines[tool][1]) + ")"
                                   : ""));
        };
        std::set<int> locks, passwords;
        eachCell([&](int a, int x, int y, const MapCell& c) {
            const std::string what = c.objectName + " at " + cellText(x, y) + " of " + areaText(a);
            // Lock n is opened by tool n. Each lock number is checked once, at the first cell
            // found with it.
            if (c.lockNumber > 0 && locks.insert(c.lockNumber).second)
                expectOne(c.lockNumber, cellLine(a, x, y), "lock " + std::to_string(c.lockNumber) + " of " + what);
            // A password is checked only on cells without a lock, once per password number. The
            // tool that shows it is the last named tool type whose passwordSlot matches.
            if (c.passwordNumber > 0 && c.lockNumber == 0 && passwords.insert(c.passwordNumber).second) {
                int shows = 0;
                for (int t = 1; t <= decltype(s_.content().toolTypes)::size(); ++t)
                    if (!s_.content().toolTypes[t].name.empty() && s_.content().toolTypes[t].passwordSlot == c.passwordNumber) shows = t;
                if (shows == 0)
                    fault(cellLine(a, x, y),
                          "password " + std::to_string(c.passwordNumber) + " of " + what + ": no tool type shows it");
                else
                    expectOne(shows, cellLine(a, x, y), "password " + std::to_string(c.passwordNumber) + " of " + what);
            }
        });
        // A tool that no lock or password needs gives one fault for each place it lies.
        for (const auto& [tool, lines] : toolLines)
            if (!needed.count(tool))
                for (int line : lines)
                    fault(line, "the tool " + s_.content().toolTypes[tool].name + " opens no lock and shows no password of " +
                                    "the chapter");
    }

    // The solver goes from the start as far as the tools that can be had
    // allow: each lock and password it leaves shut for want of its tool,
    // and the last area not reached, are faults.
    void theWayThroughGetsEveryTool() {
        const ChapterRoute& route = route_;
        // Only the two tool blockers are reported here. A closed cell that carries both gives two
        // faults.
        for (const ClosedCell& closed : route.closed)
            for (Blocker b : closed.blockers) {
                const GuardedCell& c = closed.cell;
                const std::string what = c.name + " at " + cellText(c.at.x, c.at.y) + " of " + areaText(c.at.area);
                // The tool's name is looked up by the lock number, since lock n takes tool n.
                if (b == Blocker::ToolMissing)
                    fault(cellLine(c.at.area, c.at.x, c.at.y),
                          "lock " + std::to_string(c.lockNumber) + " of " + what + " stays shut: its tool " +
                              s_.content().toolTypes[c.lockNumber].name + " cannot be had on the way there");
                if (b == Blocker::PasswordToolMissing)
                    fault(cellLine(c.at.area, c.at.x, c.at.y), "password " + std::to_string(c.passwordNumber) + " of " +
                                                                   what +
                                                                   " stays shut: no tool that shows it can be had");
            }
        // This is checked only when there is at least one area; the solved route says whether the
        // last area was reached.
        if (count_ > 0 && !route.lastAreaReached)
            fault(areaData(count_).line, "the last area, " + areaText(count_) +
                                             ", cannot be reached from the start (--solve-chapter shows where the "
                                             "way ends)");
    }

    void oneFinalEnemyInTheLastArea() {
        int finals = 0;
        for (int a = 1; a <= count_; ++a)
            for (int slot = 1; slot <= kEnemySlots; ++slot) {
                const EnemyRecord& e = s_.areas[a].enemies[slot];
                // deathKind 2 marks a final enemy.
                if (e.name.empty() || e.deathKind != 2) continue;
                // Every final enemy after the first is a fault, and the first is a fault when it
                // stands outside the last area.
                if (++finals > 1)
                    fault(enemyLine(a, slot), "a second final enemy, " + e.name + ": a chapter has one");
                else if (a != count_)
                    fault(enemyLine(a, slot),
                          "the final enemy " + e.name + " stands in " + areaText(a) + ", not in the last area");
            }
        // This fault belongs to no data line, so 0 is given.
        if (finals == 0 && count_ > 0) fault(0, "the chapter has no final enemy, whose death ends it");
        // Checked only when there is one final enemy and the last area is reached; it relies on
        // the solver's finding of whether the enemy's way ever comes to a cell the player can
        // stand on.
        if (finals == 1 && route_.lastAreaReached && !route_.finalEnemy->met) {
            const FinalEnemy& e = *route_.finalEnemy;
            fault(enemyLine(e.at.area, e.slot),
                  "the final enemy " + e.name + " never comes where the player can stand");
        }
    }

    // Held by reference, so the chapter data must outlive the Checker, which checkChapterContent
    // keeps to one call.
    const ChapterData& data_;
    std::unique_ptr<GameState> state_;
    GameState& s_;
    int startX_;
    int startY_;
    int count_ = 0;
    ChapterRoute route_;
    std::vector<LevelError> faults_;
};

}  // namespace

// Every call builds its own game state and route, so calls share nothing.
std::vector<LevelError> checkChapterContent(const ChapterData& data, int startX, int startY) {
    return Checker(data, startX, startY).run();
}

}  // namespace vaskelith
