/*
 * Maps key presses and typed characters to commands. Both entry points clear moveKind first, so
 * only a walk or jump started here sets it again. The arrows walk, look or jump depending on
 * whether no modifier, Ctrl or Shift is held. Enter examines, lists the area or uses the cell
 * under the same three states. Letters choose status, item and supply commands.
 */
#include "movement/keys.h"

#include "combat/attack.h"
#include "combat/inventory.h"
#include "combat/supplies.h"
#include "exploration/dropping.h"
#include "exploration/examining.h"
#include "exploration/exits.h"
#include "exploration/looking.h"
#include "movement/jumping.h"
#include "movement/key_codes.h"
#include "movement/walking.h"
#include "shell/game.h"
#include "sound/sound.h"

namespace vaskelith {

namespace {
void walkBy(Game& g, int dx, int dy) {
    // A walk while busy is dropped silently, unlike a jump, which speaks busyRefusal.
    if (g.s.playerBusy == 0) walkTo(g, g.s.playerX + dx, g.s.playerY + dy);
}

// Up maps to dy = +1, matching north as y+1. For a non-arrow key, dx and dy keep their caller's
// zeros.
bool arrow(int keyCode, int& dx, int& dy) {
    switch (keyCode) {
        case kKeyUp: dx = 0; dy = 1; return true;
        case kKeyDown: dx = 0; dy = -1; return true;
        case kKeyLeft: dx = -1; dy = 0; return true;
        case kKeyRight: dx = 1; dy = 0; return true;
    }
    return false;
}

// Only reached for arrow keys, so the default case stands for the right arrow.
Direction lookDirection(int keyCode) {
    switch (keyCode) {
        case kKeyUp: return Direction::North;
        case kKeyDown: return Direction::South;
        case kKeyLeft: return Direction::West;
        default: return Direction::East;
    }
}
}  // namespace

void keyDown(Game& g, int keyCode, int modifiers) {
    g.s.moveKind = 0;
    int dx = 0;
    int dy = 0;
    const bool isArrow = arrow(keyCode, dx, dy);
    // kOtherModifiers matches none of the three branches, so such a key does nothing.
    if (modifiers == kNoModifier) {
        if (isArrow) {
            walkBy(g, dx, dy);
        } else if (keyCode == kKeySpace) {
            // Without a weapon, Space only plays the empty sound.
            if (g.s.currentWeapon.name.empty())
                playSound(g, "empty");
            else
                playerAttack(g);
        } else if (keyCode == kKeyEnter) {
            examineCell(g);
        } else if (keyCode == kKeyDelete) {
            dropItem(g);
        }
    } else if (modifiers == kCtrl) {
        if (isArrow)
            lookAlong(g, lookDirection(keyCode));
        else if (keyCode == kKeyEnter)
            listArea(g);
    } else if (modifiers == kShift) {
        if (keyCode == kKeyEnter)
            useCell(g);
        else if (isArrow)
            jumpCommand(g, dx, dy);
    }
}

void characterInput(Game& g, char32_t character) {
    g.s.moveKind = 0;
    // Only these lowercase letters act. Any other character, including the uppercase letters, is
    // ignored.
    switch (character) {
        case U'z': describeCell(g); break;
        case U'a': showStatus(g); break;
        case U'c':
            if (g.s.currentSupply.name.empty())
                playSound(g, "empty");
            else
                useSupply(g);
            break;
        case U'd': nextItem(g); break;
        case U'e': previousItem(g); break;
        case U's': nextCategory(g); break;
        case U'w': previousCategory(g); break;
        case U'x':
            if (g.s.currentTool.name.empty())
                playSound(g, "empty");
            else
                useTool(g);
            break;
        case U'q': describeItem(g); break;
        default: break;
    }
}

}  // namespace vaskelith
