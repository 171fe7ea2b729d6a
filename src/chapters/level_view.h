#pragma once
// The built areas of a chapter, shown to people: as JSON for tools and bug
// reports, and as drawn maps for sighted designers and testers.

#include <string>

namespace vaskelith {
struct GameState;

// {"chapter": N, "areas": [...]} with all 50 rows of the area table.
std::string chapterAreasToJson(const GameState& s, int chapter);
// Every filled area as a map (north at the top) with a key of what is where.
std::string drawChapterAreas(const GameState& s);
}  // namespace vaskelith
