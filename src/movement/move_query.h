#pragma once
// What a walk or a jump from a cell would do, asked before it is done. The
// walk and jump commands execute through it; the solver, the automatic
// player and the way-finder ask it, so the cost and the legality of a move
// are written here alone.

#include <functional>

namespace vaskelith {
struct AreaRecord;

enum class MoveKind { Walk, Jump };

enum class MoveRefusal {
    None,      // allowed
    Edge,      // the landing cell, or the cell jumped over, lies outside the area
    Obstacle,  // an obstacle stands on the landing cell or the cell jumped over
    Water,     // a jump from water: refused before it starts, at no busy time
};

struct MoveOutcome {
    MoveRefusal refusal = MoveRefusal::None;
    // Where the player stands afterwards: the landing cell, or the cell it
    // started from when the move is refused.
    int x = 0;
    int y = 0;
    // The time the move asks of the busy clock before the speed shortens
    // it: the step time of the cell left, for a jump several of them.
    int ms = 0;
    // The busy time that is at the speed asked about; 0: the player does
    // not become busy at all.
    int busy = 0;

    bool allowed() const { return refusal == MoveRefusal::None; }
};

// The four directions in the order every planner tries them: north, south,
// west, east (north is Y+1).
inline constexpr int kMoveDirections[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// Whether the map lets the player stand on (x, y): inside the area and no
// obstacle. Enemies and hazards never keep the player out.
bool enterable(const AreaRecord& area, int x, int y);

// A walk to the next cell in direction (dx, dy), or a jump over it to the
// one after, from (x, y) of the area, for a player of this speed. A start
// cell off the map reads as an empty cell, as the player's cell does before
// the first game has placed the player.
MoveOutcome testMove(const AreaRecord& area, int x, int y, MoveKind kind, int dx, int dy, int speed);

// Every move the rules allow from (x, y), in the order planners try them:
// per direction the walk, then the jump.
void forEachMove(const AreaRecord& area, int x, int y, int speed,
                 const std::function<void(MoveKind, int dx, int dy, const MoveOutcome&)>& visit);

}  // namespace vaskelith
