/*
 * A shortest-time search over the cells of areas firstArea..lastArea. It keeps flat per-cell
 * arrays of best time, predecessor index and the leg that arrived. searchFrom must run first: it
 * fills the arrays from one start with a priority queue, adding move busy times, optional
 * surcharges and optional extra legs from rules_.links. time, reaches and legsTo then read the
 * arrays, and legsTo walks predecessors back to the start.
 */
#include "movement/way_finder.h"

#include <algorithm>
#include <queue>
#include <utility>

#include "world/records.h"

namespace vaskelith {

namespace {
// Coordinates run 0..kMapSize, so each axis needs kMapSize + 1 slots.
constexpr int kSide = kMapSize + 1;
}  // namespace

WayFinder::WayFinder(WayRules rules) : rules_(std::move(rules)) {}

// With K = kSide, cell (firstArea, 2, 3) has index (0*K + 2)*K + 3 = 2K + 3. The next area starts
// K*K further on.
int WayFinder::index(const WayCell& c) const { return ((c.area - rules_.firstArea) * kSide + c.x) * kSide + c.y; }

WayCell WayFinder::cellAt(int i) const {
    // Inverse of index: the area comes from the block of K*K, x from the row, y from the
    // remainder.
    return WayCell{rules_.firstArea + i / (kSide * kSide), (i / kSide) % kSide, i % kSide};
}

bool WayFinder::standable(const WayCell& c) const {
    // A cell is standable only within the area range and enterable on its map. The optional
    // rules_.standable test then applies on top.
    if (c.area < rules_.firstArea || c.area > rules_.lastArea || !enterable(rules_.area(c.area), c.x, c.y))
        return false;
    return !rules_.standable || rules_.standable(c);
}

void WayFinder::searchFrom(const WayCell& start) {
    const std::size_t cells = static_cast<std::size_t>((rules_.lastArea - rules_.firstArea + 1) * kSide * kSide);
    time_.assign(cells, kUnreached);
    from_.assign(cells, -1);
    leg_.assign(cells, WayLeg{});
    // An unstandable start leaves every cell at kUnreached and no predecessors.
    if (!standable(start)) return;
    using Item = std::pair<long long, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    const int first = index(start);
    time_[static_cast<std::size_t>(first)] = 0;
    queue.push({0, first});
    auto relax = [&](int fromIndex, const WayLeg& leg, long long time) {
        if (!standable(leg.to)) return;
        if (rules_.surcharge) time += rules_.surcharge(leg);
        const std::size_t i = static_cast<std::size_t>(index(leg.to));
        // The first way found of equal time stays.
        if (time >= time_[i]) return;
        time_[i] = time;
        from_[i] = fromIndex;
        leg_[i] = leg;
        queue.push({time, static_cast<int>(i)});
    };
    while (!queue.empty()) {
        const auto [reached, i] = queue.top();
        queue.pop();
        // The queue may hold stale entries for cells since improved. Those with a larger time than
        // recorded are skipped.
        if (reached > time_[static_cast<std::size_t>(i)]) continue;
        const WayCell here = cellAt(i);
        // Clang 14 cannot capture a structured binding.
        const long long time = reached;
        const int hereIndex = i;
        forEachMove(
            rules_.area(here.area), here.x, here.y, rules_.speed,
            [&](MoveKind kind, int dx, int dy, const MoveOutcome& move) {
                relax(hereIndex, WayLeg{kind, 0, dx, dy, here, WayCell{here.area, move.x, move.y}}, time + move.busy);
            });
        if (rules_.links)
            rules_.links(here, [&](const WayLeg& leg, long long legTime) { relax(hereIndex, leg, time + legTime); });
    }
}

long long WayFinder::time(const WayCell& c) const {
    // Any cell outside the searched areas or coordinate range reads as unreached rather than
    // indexing out of bounds.
    if (c.area < rules_.firstArea || c.area > rules_.lastArea || c.x < 0 || c.x > kMapSize || c.y < 0 || c.y > kMapSize)
        return kUnreached;
    const std::size_t i = static_cast<std::size_t>(index(c));
    return i < time_.size() ? time_[i] : kUnreached;
}

std::vector<WayLeg> WayFinder::legsTo(const WayCell& c) const {
    std::vector<WayLeg> out;
    if (!reaches(c)) return out;
    // The walk stops at the start, whose predecessor is -1, so a path to the start itself is
    // empty.
    for (int i = index(c); from_[static_cast<std::size_t>(i)] >= 0; i = from_[static_cast<std::size_t>(i)])
        out.push_back(leg_[static_cast<std::size_t>(i)]);
    // The legs are collected from the goal backwards, so reversing them puts the start first.
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace vaskelith
