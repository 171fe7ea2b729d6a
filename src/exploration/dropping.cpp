/*
 * Drops the selected category's item in hand onto the player's cell. It refuses while the player
 * is busy, on a cell holding any item, a lock or a password, or off the map. Otherwise it moves
 * the item from the inventory slot to the cell, lightens the load, plays a drop sound and starts a
 * busy spell.
 */
#include "exploration/dropping.h"

#include <string>

#include "movement/walking.h"
#include "shell/busy.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "sound/sound.h"
#include "sound/sound_names.h"
#include "world/inventory_slots.h"

namespace vaskelith {

namespace {
// Only categories 1, 2 and 3 can be dropped, and only with an item in hand; any other category is
// refused.
bool droppable(const GameState& s) {
    switch (s.selectedCategory) {
        // A weapon in hand always has its slot; the slot check only keeps an
        // inconsistent inventory from closing a gap at slot 0.
        case 1: return !s.currentWeapon.name.empty() && s.weaponSlot >= 1;
        case 2: return s.supplySlot > 0;
        case 3: return s.armorSlot > 0;
        default: return false;
    }
}
}  // namespace

void dropItem(Game& g) {
    GameState& s = g.s;
    // A nonzero busy counter means the last action is still running, so the drop is refused with
    // the busy message.
    if (s.playerBusy != 0) {
        busyRefusal(g);
        return;
    }
    const MapCell& here = cellUnderPlayer(s);

    // Any item already lying here blocks the drop, even one of another kind, because the cell
    // stores one type number per kind.
    if (here.toolType > 0 || here.weaponType > 0 || here.supplyType > 0 || here.armorType > 0) {
        showActionMessage(g, g.texts[Text::DropOnTopOfSomething]);
        playSound(g, "ban");
        return;
    }
    if (here.lockNumber > 0 || here.passwordNumber > 0) {
        showActionMessage(g, g.texts[Text::DropForbiddenHere]);
        playSound(g, "ban");
        return;
    }
    // Off the map there is no floor to put anything on.
    if (!droppable(s) || !standsOnMap(s)) {
        playSound(g, "cant");
        return;
    }
    // The writable cell is fetched only after standsOnMap has passed.
    MapCell& cell = s.playerCell();

    DropSound sound;
    switch (s.selectedCategory) {
        case 1: {
            const int type = s.currentWeapon.typeNumber;
            s.load -= s.currentWeapon.weight;
            // The type remembers the rounds left: the next weapon of this
            // type picked up anywhere starts with them.
            s.weaponTypeRounds[type] = s.currentWeapon.ammo;
            // Only the type number goes onto the cell; a later pick-up reads the name and weight
            // back from the content tables.
            cell.weaponType = type;
            showActionMessage(
                g, g.texts.format(Text::DroppedWeapon, {{"name", s.playerName}, {"item", s.currentWeapon.name}}));
            removeItemInHand(s.weaponSlots, s.weaponSlot, s.currentWeapon, s.blankWeapon);
            sound = DropSound::Weapon;
            break;
        }
        case 2: {
            s.load -= s.supplySlots[s.supplySlot].weight;
            cell.supplyType = s.currentSupply.typeNumber;
            showActionMessage(g, g.texts.format(Text::DroppedSupply,
                                                {{"name", s.playerName}, {"item", s.supplySlots[s.supplySlot].name}}));
            removeItemInHand(s.supplySlots, s.supplySlot, s.currentSupply, s.blankSupply);
            sound = DropSound::Supply;
            break;
        }
        default: {
            s.load -= s.armorSlots[s.armorSlot].weight;
            cell.armorType = s.currentArmor.typeNumber;
            showActionMessage(g, g.texts.format(Text::DroppedArmour,
                                                {{"name", s.playerName}, {"item", s.armorSlots[s.armorSlot].name}}));
            removeItemInHand(s.armorSlots, s.armorSlot, s.currentArmor, s.blankArmor);
            sound = DropSound::Armor;
            break;
        }
    }

    // A water floor overrides the item's own drop sound, whatever was dropped.
    if (cell.floorSound == kWaterFloor) sound = DropSound::Water;
    playSound(g, dropSound(sound, s.currentArea.soundSet));
    // While this busy spell runs, a further drop is refused by the check at the top.
    startBusy(g, 100);
}

}  // namespace vaskelith
