#pragma once
// The level data files (data/levels/chapterN.txt, format in
// data/levels/README.txt): parsing them strictly into a ChapterData, and
// writing a ChapterData into the area table. A fault in a file is a value
// naming the file, the line and what is wrong; nothing is thrown.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "world/records.h"

namespace vaskelith {
struct Content;
struct GameState;

struct LevelError {
    std::string file;
    int line = 0;  // 0: the fault belongs to the file as a whole
    std::string message;

    std::string text() const;  // "file:line: message"
};

// One cell that plays a role beyond its terrain. Only the role fields of
// `roles` are used: kind, objectName, containerName, exitArea, exitX, exitY,
// exitSound, lockNumber, passwordNumber, the four item fields, environment.
struct PlacedCell {
    int x = 0;
    int y = 0;
    MapCell roles;
    int line = 0;  // of the symbol's definition, which the checks name
};

struct PlacedEnemy {
    int type = 0;  // row of enemyTypes
    int x = 0;
    int y = 0;
    int patrolWest = 0;
    int patrolSouth = 0;
    int patrolEast = 0;
    int patrolNorth = 0;
    PatrolHeading heading = PatrolHeading::None;
    int line = 0;
};

struct PlacedHazard {
    int type = 0;     // row of trapTypes
    int markerX = 0;  // 0: no marker cell
    int markerY = 0;
    int slotX = 0;  // 0: no slot, the marker only warns the looking player
    int slotY = 0;
    int line = 0;
};

struct PlacedSwitch {
    int type = 0;  // row of switchTypes
    int x = 0;
    int y = 0;
    int targetX = 0;
    int targetY = 0;
    int line = 0;
};

struct AreaData {
    int line = 0;  // of "area N"
    std::string name;
    int width = 0;
    int height = 0;
    int soundSet = 0;
    int combatZone = 0;
    std::string music;
    int floorSound = 0;
    int stepTime = 0;
    // Of every cell (water in the pipes), unless a cell says otherwise.
    Environment environment = Environment::None;
    std::vector<PlacedCell> cells;  // in the order the map reads: top row first
    std::vector<PlacedEnemy> enemies;
    std::vector<PlacedHazard> hazards;
    std::vector<PlacedSwitch> switches;
};

struct ChapterData {
    std::string file;  // as named to the parser, for messages about its lines
    int chapter = 0;
    std::vector<AreaData> areas;  // areas[0] is area 1
};

using ChapterLoad = std::variant<ChapterData, LevelError>;

// Type names in the file are looked up in the type tables of `types`, which
// must be filled.
ChapterLoad parseChapter(std::string_view file, std::string_view text, const Content& types);

// The data path of a chapter's built-in level file.
std::string chapterFileName(int chapter);

// Parses the chapter's built-in level file; nothing when the chapter has no
// level data.
std::optional<ChapterLoad> loadChapter(int chapter, const Content& types);

// Writes the chapter into rows 1..N of areas, which must be blank: per area
// its fields, the terrain, the cells, the enemies, the hazards, the switches.
void writeChapter(const ChapterData& data, GameState& s);

}  // namespace vaskelith
