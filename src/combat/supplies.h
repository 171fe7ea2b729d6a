#pragma once

namespace vaskelith {
struct Game;

void useSupply(Game& g);  // "c"
}  // namespace vaskelith
