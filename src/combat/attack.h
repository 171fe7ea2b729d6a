#pragma once

namespace vaskelith {
struct Game;

void playerAttack(Game& g);  // Space
}  // namespace vaskelith
