#pragma once

namespace vaskelith {
struct Game;

void newGame(Game& g);
int askDifficulty(Game& g);
}  // namespace vaskelith
