#pragma once
// The quickest ways from one cell to every cell it can reach, walking and
// jumping as the move query allows, on a run of areas of a chapter. What
// the rules leave open is the caller's: where it will not stand (a hazard
// that always hurts), what it adds to a leg (an enemy watching, a hazard to
// time) and the links between areas it can use (exits it can open).

#include <climits>
#include <functional>
#include <vector>

#include "movement/move_query.h"

namespace vaskelith {
struct AreaRecord;

// A cell of the chapter: the row of areas and a cell of its map.
struct WayCell {
    int area = 0;
    int x = 0;
    int y = 0;
    bool operator==(const WayCell&) const = default;
};

// One leg of a way: a walk or a jump, or a link of the caller's.
struct WayLeg {
    MoveKind kind = MoveKind::Walk;
    int link = 0;  // 0: a walk or a jump; else the caller's own number for the link
    int dx = 0;    // direction of a walk or a jump
    int dy = 0;
    WayCell from;
    WayCell to;
};

struct WayRules {
    // The areas searched, and the map each is searched on.
    int firstArea = 1;
    int lastArea = 1;
    std::function<const AreaRecord&(int area)> area;
    // Legs are timed by the busy time at this speed.
    int speed = 0;
    // Whether the caller will stand on a cell the map lets it enter; unset: every one.
    std::function<bool(const WayCell&)> standable;
    // What the caller adds to a leg's time; unset: nothing.
    std::function<long long(const WayLeg&)> surcharge;
    // The links out of a cell beyond walking and jumping, each offered with
    // its own time; unset: none.
    using Offer = std::function<void(const WayLeg&, long long time)>;
    std::function<void(const WayCell&, const Offer&)> links;
};

class WayFinder {
public:
    explicit WayFinder(WayRules rules);

    // Every time from this cell on; nothing is reached from a cell the
    // player cannot stand on.
    void searchFrom(const WayCell& start);
    bool reaches(const WayCell& c) const { return time(c) < kUnreached; }
    long long time(const WayCell& c) const;
    // The legs of the quickest way, first leg first; empty when unreached.
    std::vector<WayLeg> legsTo(const WayCell& c) const;
    // A cell of the areas searched that the map and the caller let the player stand on.
    bool standable(const WayCell& c) const;

    static constexpr long long kUnreached = LLONG_MAX / 4;

private:
    int index(const WayCell& c) const;
    WayCell cellAt(int index) const;

    WayRules rules_;
    std::vector<long long> time_;
    std::vector<int> from_;  // index of the cell before, -1 for none
    std::vector<WayLeg> leg_;
};

}  // namespace vaskelith
