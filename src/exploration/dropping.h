#pragma once

namespace vaskelith {
struct Game;

void dropItem(Game& g);  // Delete
}  // namespace vaskelith
