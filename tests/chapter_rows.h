#pragma once
// A chapter as built from its level data, held against the rows of its
// tables: one row per area, the chapter's totals, its locks, passwords and
// switches, and its hazards away from their markers. Each chapter's test
// lists its rows; the checks are written once, here. The conventions that
// hold for every chapter are the program's content checks (checks/), which
// each chapter's test runs too.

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

// The locks sit where their rows say, the tools are placed or carried as
// their rows say, and each password guards its exit.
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

// Every hazard slot lies on its marker except as listed, and the final
// enemy is the one the table names.
void expectPlacementConventions(const GameState& s, const char* finalEnemy,
                                const std::vector<HazardException>& exceptions = {});

// The chapter's built-in level data passes every content check, from the
// start cell of its row in the chapter table.
void expectContentChecksPass(int chapter);

int filledAreas(const GameState& s);

}  // namespace vaskelith::testing
