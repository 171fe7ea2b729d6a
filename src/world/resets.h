#pragma once
// Clearing the state for a new game, a loaded game, a new chapter and a
// lost game. Each reset touches exactly its own fields.

namespace vaskelith {
struct GameState;

void resetCurrentArea(GameState& s);
void resetChapter(GameState& s);
void resetCharacter(GameState& s);
void resetGame(GameState& s);
}  // namespace vaskelith
