#pragma once
// The chapter as the automatic player knows it: the area it stands in as it
// is now, and every other area as entering it would build it (the level
// data with the change log replayed), without building it.

#include <utility>
#include <vector>

#include "movement/way_finder.h"
#include "world/game_state.h"

namespace vaskelith {

// A cell of the chapter, as the way-finder knows it.
using Place = WayCell;

// What a cell holds and what guards it, as it stands now.
struct CellNow {
    int weapon = 0;
    int supply = 0;
    int armor = 0;
    int tool = 0;
    int lock = 0;
    int password = 0;  // asked before the items (or the exit) are given
    int requiredSwitch = 0;
    bool body = false;

    bool holdsItems() const { return weapon > 0 || supply > 0 || armor > 0 || tool > 0; }
};

class WorldView {
public:
    explicit WorldView(const GameState& s);

    const GameState& state() const { return s_; }
    // Areas 1..areaCount() hold the chapter's level data.
    int areaCount() const { return count_; }
    bool isCurrent(int area) const { return area == s_.currentAreaIndex; }
    // The area as its level data has it (obstacles, exits and hazards never change).
    const AreaRecord& level(int area) const { return s_.areas[area]; }
    const MapCell& levelCell(const Place& p) const { return s_.areas[p.area].map[p.x][p.y]; }
    const AreaRecord& areaNow(int area) const { return isCurrent(area) ? s_.currentArea : s_.areas[area]; }

    CellNow cell(const Place& p) const;
    // The enemies alive in the area, with their slots: those of the current
    // area where they stand now; elsewhere where the level data puts them,
    // less the ones that left a body.
    std::vector<std::pair<int, EnemyRecord>> enemies(int area) const;
    // The enemies entering the area would find, for the current area too.
    std::vector<std::pair<int, EnemyRecord>> enemiesOnEntry(int area) const;

private:
    const GameState& s_;
    int count_ = 0;
};

}  // namespace vaskelith
