#pragma once
// Whether a chapter can be played through, worked out from the area table
// alone: from the start cell to the last area, opening locks only with tools
// that can be had first, passing password exits only with the tool that
// shows the password, using switch-guarded cells only when the walk from the
// switch fits its on-time, and never standing on a hazard that is always
// active (jumping over one is allowed). The answer is a route that people
// read and an automatic player follows.
//
// The search goes in rounds: a round walks everywhere the tools in hand
// allow, then takes every tool that became obtainable. An area reached in
// round r needs only tools of rounds before r; a tool of round r lies in a
// place reached by round r.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vaskelith {
struct GameState;
struct EnemyRecord;

struct ChapterCell {
    int area = 0;  // row of areas; 0: no cell
    int x = 0;
    int y = 0;

    bool operator==(const ChapterCell&) const = default;
};

// An exit or a container, with what guards it as the level data sets it.
struct GuardedCell {
    ChapterCell at;
    bool exit = false;  // an exit, or else a container (or a body, a floor cell)
    std::string name;   // the object's name the player hears ("" on plain floor)
    int lockNumber = 0;
    int passwordNumber = 0;
    int requiredSwitch = 0;
    ChapterCell leadsTo;  // for an exit: the cell it lands on
};

struct AreaStep {
    int area = 0;
    int round = 0;
    GuardedCell via;    // the exit first used to get here; via.at.area 0 for the start area
    ChapterCell lands;  // the first cell stood on: the landing cell, or the start cell
};

enum class ToolSource { Floor, Container, Body };

struct ToolStep {
    int tool = 0;  // row of toolTypes
    int round = 0;
    ToolSource source = ToolSource::Floor;
    // The cell to go to and what guards it: for a body, the enemy's name and
    // the first cell of its way that the player can stand on.
    GuardedCell place;
    int enemySlot = 0;               // for a body: the enemy's slot in its area
    std::vector<GuardedCell> opens;  // the locks it fits and the password cells it shows the password of
};

// A cell that needs a switch on, against the time the switch stays on.
struct SwitchCheck {
    int area = 0;
    int slot = 0;  // the switch's slot in the area's switches
    std::string name;
    ChapterCell switchCell;  // area 0: no cell bears the switch
    GuardedCell target;
    int onTime = 0;     // ms the switch surely stays on; -1: it never turns itself off
    int walkTime = -1;  // ms of the fastest walk from the switch to the target; -1: no way
    bool switchReached = false;

    bool fits() const { return walkTime >= 0 && (onTime < 0 || walkTime <= onTime); }
};

enum class Blocker {
    CellNotReached,       // the cell itself cannot be stood on
    ToolMissing,          // the tool of its lock cannot be had
    PasswordToolMissing,  // no tool that shows its password can be had
    SwitchNotReached,     // its switch cannot be reached
    SwitchTooFar,         // the walk from its switch outlasts the on-time
    LandingNotStandable,  // the exit lands on an obstacle or an ever-burning hazard
};

// A guarded exit or container of a reached area that stays closed.
struct ClosedCell {
    GuardedCell cell;
    std::vector<Blocker> blockers;
};

struct FinalEnemy {
    std::string name;
    int slot = 0;
    ChapterCell at;  // the first cell of its way that the player can stand on, else where it stands
    bool met = false;
};

struct ChapterRoute {
    ChapterCell start;
    int lastArea = 0;  // the number of filled areas
    bool lastAreaReached = false;
    std::vector<AreaStep> areas;  // in the order they are reached
    std::vector<ToolStep> tools;  // in the order they become obtainable
    std::vector<SwitchCheck> switches;
    std::vector<ClosedCell> closed;
    std::optional<FinalEnemy> finalEnemy;
};

// Solves the chapter in the area table, starting in area 1 at (startX, startY).
ChapterRoute solveChapter(const GameState& s, int startX, int startY);

// The cells an enemy stands on as it patrols (with the enemy clock's own
// patrolMove), in the order it walks them, from where it is placed until its
// way repeats: wherever it dies is one of them.
std::vector<std::pair<int, int>> patrolWay(const EnemyRecord& placed);

// The cells of area a the player can stand on and get to from the given
// cells of it by steps and jumps, as the solver moves (exits not taken).
std::vector<ChapterCell> cellsReachedWithin(const GameState& s, int a, const std::vector<ChapterCell>& from);

// The route as text, one fact a line, in a stable order.
std::string routeText(const GameState& s, const ChapterRoute& route);

}  // namespace vaskelith
