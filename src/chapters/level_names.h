#pragma once
// The English of the names a chapter's level data shows (areas, exits,
// obstacles, containers, objects): data/levels/en/chapterN.names.txt, one
// "name = English" line each. The level data stays one file per chapter in
// the game's own language; a message looks its names up here. The names of
// enemies, items, hazards, tools and switches come from the catalogue of
// texts, not from these tables.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "chapters/level_loader.h"

namespace vaskelith {

struct LevelNames {
    // The English of each name, by the name as the level data gives it.
    std::map<std::string, std::string, std::less<>> english;
};

using LevelNamesLoad = std::variant<LevelNames, LevelError>;

// A name the chapter shows the player, with the line of the level file
// that first gives it.
struct ShownName {
    std::string name;
    int line = 0;
};

// Every name the chapter's areas and cells show, each once, in the order
// of the file.
std::vector<ShownName> namesShown(const ChapterData& chapter);

// Parses a table of English names against the chapter it translates.
// Lines are "name = English"; "#" starts a comment line; blank lines are
// skipped. A line without "=", an empty side, a name given twice, a name
// the chapter does not show and an English name still in Chinese are
// faults "FILE:LINE: what"; a name the chapter shows that the table lacks
// is a fault at the line of the level file that gives it.
LevelNamesLoad parseLevelNames(std::string_view file, std::string_view text, const ChapterData& chapter);

// The data path of a chapter's built-in table of English names.
std::string levelNamesFileName(int chapter);

// Parses the chapter's built-in table; nothing when the chapter has none.
std::optional<LevelNamesLoad> loadLevelNames(int chapter, const ChapterData& data);

// The English of a name of the level data; a name the table lacks (the
// player's typed name, a name from elsewhere) is given back as it is.
const std::string& englishName(const LevelNames& names, const std::string& name);

// Gives every name the chapter shows (areas, objects, containers) in English.
void translateNames(ChapterData& chapter, const LevelNames& names);

}  // namespace vaskelith
