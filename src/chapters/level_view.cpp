/*
 * Renders the built area table for people to read, without changing it. chapterAreasToJson joins
 * areaToJson for rows 1 through kAreaCount, empty rows included. drawChapterAreas draws each named
 * area as a grid of one symbol per cell, north at the top, then lists the cells' roles, the
 * enemies, the traps and the switches. symbolOf picks one symbol per cell by a fixed priority, and
 * items and guards build the space-led suffixes that the listing lines share.
 */
#include "chapters/level_view.h"

#include <cstdio>

#include "world/game_state.h"
#include "world/state_json.h"

namespace vaskelith {

std::string chapterAreasToJson(const GameState& s, int chapter) {
    std::string out = "{\"chapter\": " + std::to_string(chapter) + ", \"areas\": [";
    for (int i = 1; i <= kAreaCount; ++i) out += (i > 1 ? ", " : "") + areaToJson(s.areas[i], i);
    return out + "]}\n";
}

namespace {
std::string at(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// A slot with a name counts as occupied; the first such slot at (x, y), in slot order, wins.
const EnemyRecord* enemyAt(const AreaRecord& a, int x, int y) {
    for (const EnemyRecord& e : a.enemies)
        if (!e.name.empty() && e.x == x && e.y == y) return &e;
    return nullptr;
}

// The first matching test wins. An obstacle hides anything else, an enemy hides the cell under it,
// and an exit that is also a hazard marker draws as '>'. The listing below the grid still names
// every role of the cell.
char symbolOf(const AreaRecord& a, int x, int y) {
    const MapCell& c = a.map[x][y];
    if (c.kind == kObstacle) return '#';
    if (const EnemyRecord* e = enemyAt(a, x, y)) return e->deathKind == 2 ? '!' : 'e';
    // Any lock, password or required switch makes the exit guarded.
    if (c.kind == kPassage) return c.lockNumber || c.passwordNumber || c.requiredSwitch ? 'L' : '>';
    if (!c.containerName.empty()) return 'C';
    if (c.weaponType || c.supplyType || c.armorType || c.toolType) return 'i';
    if (c.switchNumber) return 'S';
    if (c.hazardType) return '^';
    if (c.environment != Environment::None) return '~';
    return '.';
}

// A type of 0 means none. Each name is looked up by its type in the content tables and begins with
// a space, ready to append.
std::string items(const GameState& s, const MapCell& c) {
    std::string out;
    auto add = [&](const char* kind, const std::string& name) { out += std::string(" ") + kind + " " + name; };
    if (c.weaponType) add("weapon", s.content().weaponTypes[c.weaponType].name);
    if (c.supplyType) add("supply", s.content().supplyTypes[c.supplyType].name);
    if (c.armorType) add("armor", s.content().armorTypes[c.armorType].name);
    if (c.toolType) add("tool", s.content().toolTypes[c.toolType].name);
    return out;
}

std::string guards(const MapCell& c) {
    std::string out;
    if (c.lockNumber) out += " lock " + std::to_string(c.lockNumber);
    if (c.passwordNumber) out += " password " + std::to_string(c.passwordNumber);
    if (c.requiredSwitch) out += " switch " + std::to_string(c.requiredSwitch);
    return out;
}
}  // namespace

std::string drawChapterAreas(const GameState& s) {
    std::string out =
        "key: # obstacle  > exit  L guarded exit  C container  i item  S switch  ^ hazard  ~ water  "
        "e enemy  ! final enemy\n\n";
    for (int i = 1; i <= kAreaCount; ++i) {
        const AreaRecord& a = s.areas[i];
        if (a.name.empty()) continue;
        // The floor sound and step time shown for the area are those of cell (1,1) alone.
        const MapCell& terrain = a.map[1][1];
        out += "== " + std::to_string(i) + " " + a.name + "  " + std::to_string(a.width) + "x" +
               std::to_string(a.height) + "  soundSet " + std::to_string(a.soundSet) + "  combatZone " +
               std::to_string(a.combatZone) + "  music " + a.music + "  floor " + std::to_string(terrain.floorSound) +
               "/" + std::to_string(terrain.stepTime) + "\n";
        std::string ruler = "    ";
        // Only the last digit of each column is shown: column 12 shows '2'. The four leading
        // spaces line up with the "%3d " prefix of every row.
        for (int x = 1; x <= a.width; ++x) ruler += static_cast<char>('0' + x % 10);
        out += ruler + "\n";
        // y counts down so that the highest row, north, prints first.
        for (int y = a.height; y >= 1; --y) {
            char row[16];
            // Pads the row number to three places, so rows up to 999 keep the grid aligned.
            std::snprintf(row, sizeof row, "%3d ", y);
            out += row;
            for (int x = 1; x <= a.width; ++x) out += symbolOf(a, x, y);
            out += "\n";
        }
        for (int y = a.height; y >= 1; --y)
            for (int x = 1; x <= a.width; ++x) {
                const MapCell& c = a.map[x][y];
                std::string line;
                // Exit, container and plain item exclude each other in that order. A switch or
                // hazard marker on the same cell is added after "; ", or stands alone.
                if (c.kind == kPassage)
                    line = "exit " + c.objectName + " -> area " + std::to_string(c.exitArea) + " " +
                           at(c.exitX, c.exitY) + " sound " + c.exitSound + guards(c) + items(s, c);
                else if (!c.containerName.empty())
                    line = "container " + c.containerName + guards(c) +
                           (c.exitSound.empty() ? "" : " sound " + c.exitSound) + items(s, c);
                else if (c.weaponType || c.supplyType || c.armorType || c.toolType)
                    line = "item" + items(s, c);
                if (c.switchNumber)
                    line += (line.empty() ? "" : "; ") + std::string("switch ") + std::to_string(c.switchNumber);
                if (c.hazardType)
                    line += (line.empty() ? "" : "; ") + std::string("hazard marker ") + s.content().trapTypes[c.hazardType].name;
                if (!line.empty()) out += "    " + at(x, y) + " " + line + "\n";
            }
        for (int k = 1; k <= kEnemySlots; ++k) {
            const EnemyRecord& e = a.enemies[k];
            if (e.name.empty()) continue;
            out += "    enemy " + std::to_string(k) + " " + e.name + " at " + at(e.x, e.y);
            // The patrol box is shown only for an enemy whose heading is not None.
            if (e.heading != PatrolHeading::None)
                out += " patrol x " + std::to_string(e.patrolWest) + ".." + std::to_string(e.patrolEast) + " y " +
                       std::to_string(e.patrolSouth) + ".." + std::to_string(e.patrolNorth) + " heading " +
                       headingName(e.heading);
            out += "\n";
        }
        for (int k = 1; k <= kTrapSlots; ++k)
            if (!a.traps[k].name.empty())
                out += "    hazard " + std::to_string(k) + " " + a.traps[k].name + " at " +
                       at(a.traps[k].x, a.traps[k].y) + "\n";
        for (int k = 1; k <= kSwitchSlots; ++k)
            if (!a.switches[k].name.empty())
                out += "    switch " + std::to_string(k) + " " + a.switches[k].name + " controls " +
                       at(a.switches[k].targetX, a.switches[k].targetY) + "\n";
        out += "\n";
    }
    return out;
}

}  // namespace vaskelith
