/*
 * Judges a walk or a jump from a cell before anything moves. It checks for a water start, then
 * computes the time from the cell left and the busy time at the given speed. It then finds the
 * landing cell and any refusal at the edge or an obstacle. forEachMove feeds every allowed move to
 * planners in a fixed order.
 */
#include "movement/move_query.h"

#include "shell/busy.h"
#include "sound/sound_names.h"
#include "world/records.h"

namespace vaskelith {

namespace {
// A jump costs this many step times of the cell it starts from.
constexpr double kJumpFactor = 3.0;

const MapCell& startCell(const AreaRecord& area, int x, int y) {
    static const MapCell kEmptyCell{};
    // A start cell with either coordinate outside the map range reads as a default MapCell, which
    // has the default step time and floor sound.
    return AreaMap::inRange(x) && AreaMap::inRange(y) ? area.cell(x, y) : kEmptyCell;
}

MoveRefusal refusalOf(const AreaRecord& area, int x, int y) {
    // Edge is checked first, so a cell off the area is never read.
    if (!area.inside(x, y)) return MoveRefusal::Edge;
    return area.cell(x, y).kind == kObstacle ? MoveRefusal::Obstacle : MoveRefusal::None;
}
}  // namespace

bool enterable(const AreaRecord& area, int x, int y) { return refusalOf(area, x, y) == MoveRefusal::None; }

MoveOutcome testMove(const AreaRecord& area, int x, int y, MoveKind kind, int dx, int dy, int speed) {
    const MapCell& from = startCell(area, x, y);
    MoveOutcome out;
    out.x = x;
    out.y = y;
    // The water check comes before the time is set, so a refused jump from water keeps ms and busy
    // at 0.
    if (kind == MoveKind::Jump && from.floorSound == kWaterFloor) {
        out.refusal = MoveRefusal::Water;
        return out;
    }
    // The cell left sets the time, whatever the outcome: a bump costs a step.
    out.ms = kind == MoveKind::Walk ? from.stepTime : static_cast<int>(kJumpFactor * from.stepTime);
    out.busy = busyAtSpeed(out.ms, speed);
    const int reach = kind == MoveKind::Walk ? 1 : 2;
    // A jump from x = 3 with dx = 1 passes over 4 and lands on 5.
    const int landX = x + reach * dx, landY = y + reach * dy;
    if (kind == MoveKind::Jump) {
        // The cell passed over is never entered: only its edge and its obstacle count.
        const MoveRefusal over = refusalOf(area, x + dx, y + dy);
        const MoveRefusal landing = refusalOf(area, landX, landY);
        // Edge outranks obstacle. An obstacle on the cell passed over outranks whatever the
        // landing cell holds.
        if (over == MoveRefusal::Edge || landing == MoveRefusal::Edge)
            out.refusal = MoveRefusal::Edge;
        else if (over == MoveRefusal::Obstacle)
            out.refusal = MoveRefusal::Obstacle;
        else
            out.refusal = landing;
    } else {
        out.refusal = refusalOf(area, landX, landY);
    }
    // A refused move keeps the start coordinates in out.
    if (out.allowed()) {
        out.x = landX;
        out.y = landY;
    }
    return out;
}

void forEachMove(const AreaRecord& area, int x, int y, int speed,
                 const std::function<void(MoveKind, int, int, const MoveOutcome&)>& visit) {
    for (const auto& d : kMoveDirections)
        for (const MoveKind kind : {MoveKind::Walk, MoveKind::Jump}) {
            const MoveOutcome move = testMove(area, x, y, kind, d[0], d[1], speed);
            if (move.allowed()) visit(kind, d[0], d[1], move);
        }
}

}  // namespace vaskelith
