#include "exploration/looking.h"

#include <string>

#include "shell/game.h"
#include "shell/messages.h"
#include "shell/player_memory.h"
#include "shell/text.h"

namespace vaskelith {

namespace {
struct Heading {
    Text prefix;
    int dx;
    int dy;
};

Heading headingOf(Direction direction) {
    switch (direction) {
        case Direction::North: return {Text::LookNorth, 0, 1};
        case Direction::South: return {Text::LookSouth, 0, -1};
        case Direction::West: return {Text::LookWest, -1, 0};
        case Direction::East: return {Text::LookEast, 1, 0};
    }
    return {Text::LookNorth, 0, 1};
}

// Every occupied slot is searched at every distance, so each enemy on the
// line is heard at its own distance whatever its slot number. Only the
// first match in slot order is named, so two enemies sharing a cell are
// heard as one.
int enemyAt(const AreaRecord& area, int x, int y) {
    for (int slot = 1; slot <= kEnemySlots; ++slot) {
        const EnemyRecord& enemy = area.enemies[slot];
        if (!enemy.name.empty() && enemy.x == x && enemy.y == y) return slot;
    }
    return 0;
}
}  // namespace

void lookAlong(Game& g, Direction direction) {
    const GameState& s = g.s;
    const AreaRecord& area = s.currentArea;
    const Heading heading = headingOf(direction);
    const int largest = heading.dx != 0 ? area.width : area.height;

    std::string text = g.texts[heading.prefix];
    const std::size_t emptyLength = text.size();
    int open = 0;  // cells before the edge or the obstacle that ends the look
    for (int i = 1; i <= largest; ++i) {
        const int x = s.playerX + heading.dx * i;
        const int y = s.playerY + heading.dy * i;
        // The line only moves away from the player, so once it leaves the
        // area every further distance lies outside too.
        if (!area.inside(x, y)) break;

        const MapCell& cell = area.cell(x, y);
        const std::string distance = decimal(i);
        auto entry = [&](const std::string& name) {
            text += g.texts.format(Text::LookThing, {{"n", distance}, {"name", name}});
        };

        // A named feature hides what lies in it; the player hears the drawer,
        // not the key inside.
        const bool unnamed = cell.objectName.empty();
        if (cell.toolType > 0 && unnamed) entry(s.content().toolTypes[cell.toolType].name);
        if (cell.weaponType > 0 && unnamed) entry(s.content().weaponTypes[cell.weaponType].name);
        if (cell.supplyType > 0 && unnamed) entry(s.content().supplyTypes[cell.supplyType].name);
        if (cell.armorType > 0 && unnamed) entry(s.content().armorTypes[cell.armorType].name);
        if (cell.hazardType > 0) {
            rememberHazard(g, x, y);
            entry(s.content().trapTypes[cell.hazardType].name);
        }
        if (!unnamed) entry(cell.objectName);
        if (cell.switchNumber != 0) entry(area.switches[cell.switchNumber].name);

        if (const int slot = enemyAt(area, x, y)) {
            rememberEnemy(g, slot);
            text += g.texts.format(Text::LookEnemy, {{"n", distance}, {"name", area.enemies[slot].name}});
        }

        if (cell.kind == kObstacle) break;
        ++open;
    }
    showMessage(g, text);
    // An empty look is followed by the distance to what stopped it, so that
    // the width of a corridor is heard without walking into its walls.
    if (text.size() == emptyLength)
        showMessage(g, open > 0 ? g.texts.format(Text::LookWallSteps, {{"n", decimal(open)}})
                                : g.texts[Text::LookWallAdjacent]);
}

}  // namespace vaskelith
