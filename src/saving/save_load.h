#pragma once

#include <cstddef>

namespace vaskelith {
struct Game;

void saveGame(Game& g);
void saveGameAs(Game& g);
void loadGame(Game& g);
void packSaveLines(Game& g);
void unpackSaveLines(Game& g);
// The largest file a save can be; a load refuses a larger one unread.
std::size_t maxSaveFileBytes();
}  // namespace vaskelith
