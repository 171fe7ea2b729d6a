#pragma once

namespace vaskelith {
struct Game;

enum class Direction { North, South, West, East };

// Ctrl+arrow: everything along one compass direction, with distances.
void lookAlong(Game& g, Direction direction);
}  // namespace vaskelith
