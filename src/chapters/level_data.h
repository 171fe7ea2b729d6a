#pragma once

namespace vaskelith {
struct GameState;

// Writes the level data of a chapter (1..4) into the area table; any other
// number writes nothing.
void fillChapterAreas(GameState& s, int chapter);
}  // namespace vaskelith
