#pragma once
// A chapter as built from its level data, held against the rows of its
// tables: one row per area, the chapter's totals, its locks, passwords and
// switches, and the conventions that tie cells of different areas together.
// Each chapter's test lists its rows; the checks are written once, here.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "world/game_state.h"

namespace vaskelith::testing {

using Counts = std::map<std::string, int>;

// A fresh game state holding chapter n as its start builds it (type tables
// filled, areas written from the level data, not yet scaled).
std::unique_ptr<GameState> buildChapter(int n);

struct AreaRow {
    const char* name;
    int width, height, soundSet, combat;
    const char* music;
    int floor, step;
    std::vector<int> exitsTo;  // one exit per destination
    int guarded, obstacles;
    int weapons, armour, supplies, tools, containers;
    Counts enemies, hazards, switches;
    bool water = false;  // every cell has the water environment
};

struct ChapterTotals {
    int cells, exits, enemies, hazards, items;
};

// Every filled area matches its row, the rows after the last one are blank,
// and the chapter adds up to its totals.
void expectAreasMatchRows(const GameState& s, const std::vector<AreaRow>& rows, const ChapterTotals& totals);

struct LockRow {
    int lock, area, x, y;
    const char* what;  // the exit's or the container's name
    bool exit;
};
struct ToolPlace {
    int type, area, x, y;
    const char* container;  // "" when it lies on the floor
};
struct CarriedTool {
    int type, area;
    const char* enemy;  // leaves a body that holds the tool
};
struct PasswordRow {
    int password, area, x, y;
    const char* exitName;
    int toArea;
};

// The locks sit where their rows say; every tool of the chapter is a lock's
// tool or a password tool, placed or carried exactly once; each password
// guards its exit and its tool (type 20 + password) is among the tools.
void expectLocksPasswordsAndTools(const GameState& s, const std::vector<LockRow>& locks,
                                  const std::vector<ToolPlace>& placed, const std::vector<CarriedTool>& carried,
                                  const std::vector<PasswordRow>& passwords);

struct SwitchRow {
    int area, x, y;
    const char* type;
    int targetX, targetY;
    const char* target;  // the exit's or the container's name
};
void expectSwitches(const GameState& s, const std::vector<SwitchRow>& switches);

// Hazards whose slot and marker do not share a cell.
struct HazardException {
    int area;
    int markersWithoutSlot = 0;
    int slotX = 0, slotY = 0, markerX = 0, markerY = 0;  // a slot away from its marker
};

// Exits land inside filled areas and come back in pairs (one exception at
// most); every hazard slot lies on its marker except as listed; the start
// cell is open and safe; the one final enemy stands in the last area.
void expectPlacementConventions(const GameState& s, int startX, int startY, const char* finalEnemy,
                                const std::vector<HazardException>& exceptions = {});

// An enemy that leaves a body drops it where it falls: wherever its patrol
// takes it, the player must be able to stand there and take what it held.
void expectBodiesFallWhereThePlayerCanStand(const GameState& s);

int filledAreas(const GameState& s);

}  // namespace vaskelith::testing
