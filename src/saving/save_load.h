#pragma once

namespace vaskelith {
struct Game;

void saveGame(Game& g);
void saveGameAs(Game& g);
void loadGame(Game& g);
void packSaveLines(Game& g);
void unpackSaveLines(Game& g);
}  // namespace vaskelith
