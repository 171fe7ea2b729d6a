#pragma once
// The ways through a chapter: from where the player stands to every cell it
// can reach now, walking, jumping over what hurts and passing the exits it
// can open, with the cost of each way in milliseconds of game time (plus a
// surcharge for cells that enemies watch). The way-finder of the movement
// rules searches; this adds what the player knows of the chapter.

#include <map>
#include <optional>
#include <vector>

#include "autoplay/world_view.h"
#include "movement/way_finder.h"

namespace vaskelith {

enum class Step {
    Walk,    // an arrow key
    Jump,    // Shift+arrow, over the next cell
    Pass,    // Shift+Enter on an exit
    Unlock,  // "x" with the key of a locked exit, which passes at once
};

struct Move {
    Step step = Step::Walk;
    int dx = 0;  // direction of a walk or a jump
    int dy = 0;
    Place from;
    Place to;
};

struct RouteCosts {
    // Added for every cell entered that an enemy sees (or will see on its
    // patrol): one the player can hurt, and one it cannot.
    int watched = 400;
    int watchedHopeless = 4000;
    // Added for a cell whose hazard hurts only now and then: the player
    // must time the step.
    int periodicHazard = 1500;
    bool throughExits = true;
};

// What the player carries that opens the way: the keys by lock number and
// the passwords it can read, by password number.
struct Openers {
    std::map<int, int> keySlots;        // lock number -> tool slot
    std::map<int, int> passwordDigits;  // password number -> the digits its tool shows
    std::map<int, int> passwordSlots;   // password number -> tool slot
};
Openers openersOf(const GameState& s);

class Routes {
public:
    Routes(const WorldView& view, const RouteCosts& costs);

    // Every cost from this cell on.
    void searchFrom(const Place& start);
    bool reaches(const Place& p) const { return cost(p) < kUnreached; }
    long long cost(const Place& p) const;
    std::vector<Move> pathTo(const Place& p) const;

    // A cell the player may stand on: inside, no obstacle, no hazard that
    // always hurts the player as armoured now.
    bool standable(const Place& p) const;
    // Whether the exit on p can be used now, and how (Pass or Unlock).
    bool exitUsable(const Place& p, Step& how) const;

    static constexpr long long kUnreached = WayFinder::kUnreached;

private:
    int index(int area, int x, int y) const { return (area * (kMapSize + 1) + x) * (kMapSize + 1) + y; }
    void markWatchers(int area);
    long long surcharge(const WayLeg& leg) const;
    void exitsFrom(const Place& p, const WayRules::Offer& offer) const;

    const WorldView& view_;
    RouteCosts costs_;
    Openers openers_;
    std::vector<int> surcharge_;     // per cell: enemies that watch it
    std::vector<int> timed_;         // per cell: a hazard to time the step onto
    std::vector<bool> marked_;       // per area: its surcharges are in
    std::optional<WayFinder> ways_;  // made by each search, its rules bound to this object
};

}  // namespace vaskelith
