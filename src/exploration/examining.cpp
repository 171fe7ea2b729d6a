#include "exploration/examining.h"

#include <string>

#include "exploration/change_log.h"
#include "exploration/survey.h"
#include "movement/walking.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "sound/sound.h"

namespace vaskelith {

namespace {

bool switchOn(const AreaRecord& area, int switchNumber) { return area.switches[switchNumber].on == 1; }

bool holdsItem(const MapCell& cell) {
    return cell.weaponType > 0 || cell.supplyType > 0 || cell.armorType > 0 || cell.toolType > 0;
}

// A password tool's description is its fixed text followed by the current
// password. A later chapter draws a new password for the same tool; the old
// digits go, so the player never reads a stale number before the live one.
void writePasswordInto(ToolRecord& tool, int password) {
    std::string& text = tool.description;
    while (!text.empty() && text.back() >= '0' && text.back() <= '9') text.pop_back();
    text += decimal(password);
}

// Draws password k the first time a tool revealing it is picked up, even when
// the tool cannot be carried: the number belongs to the chapter, not to the
// piece of paper.
void drawPasswordFor(Game& g, const ToolRecord& toolType) {
    const int k = toolType.passwordSlot;
    if (k < 1) return;
    g.platform.seedRandomFromClock();
    if (g.s.passwords[k] == 0) g.s.passwords[k] = g.platform.randomInt(kLowestPassword, kHighestPassword);
}

template <typename Record, int N>
int firstEmptySlot(const Array1<Record, N>& slots) {
    for (int i = 1; i <= N; ++i)
        if (slots[i].name.empty()) return i;
    return 0;
}

Text fullMessage(int itemKind) {
    switch (itemKind) {
        case kWeaponItem: return Text::WeaponSlotsFull;
        case kSupplyItem: return Text::SupplySlotsFull;
        case kArmorItem: return Text::ArmorSlotsFull;
        default: return Text::ToolSlotsFull;
    }
}

int& cellField(MapCell& cell, int itemKind) {
    switch (itemKind) {
        case kWeaponItem: return cell.weaponType;
        case kSupplyItem: return cell.supplyType;
        case kArmorItem: return cell.armorType;
        default: return cell.toolType;
    }
}

// Once anything has been taken from a body, a rebuild must no longer put its
// loot back: what is left on it lies there only for this visit.
void markBodySearched(GameState& s) {
    for (ChangeRecord& record : s.changeLog) {
        if (record.areaIndex == s.currentAreaIndex && record.x == s.playerX && record.y == s.playerY &&
            record.changeKind == kBodyLeft) {
            record.changeKind = kBodySearched;
            return;
        }
    }
}

// A slot holds its own copy of the type row: what the play adds to it
// (rounds left by a dropped weapon, a password) is written into the copy,
// and a later change (a new password) does not reach a copy already carried.
// The slot it went to, or none when all are taken.
template <typename Record, int N>
Record* storeInSlot(Array1<Record, N>& slots, const Record& type) {
    const int slot = firstEmptySlot(slots);
    if (slot == 0) return nullptr;
    slots[slot] = type;
    return &slots[slot];
}
}  // namespace

void takeItem(Game& g, int itemKind, int typeNumber, const std::string& sound) {
    GameState& s = g.s;

    std::string name;
    int weight = 0;
    switch (itemKind) {
        case kWeaponItem:
            name = s.content().weaponTypes[typeNumber].name;
            weight = s.content().weaponTypes[typeNumber].weight;
            break;
        case kSupplyItem:
            name = s.content().supplyTypes[typeNumber].name;
            weight = s.content().supplyTypes[typeNumber].weight;
            break;
        case kArmorItem:
            name = s.content().armorTypes[typeNumber].name;
            weight = s.content().armorTypes[typeNumber].weight;
            break;
        default: name = s.content().toolTypes[typeNumber].name; break;
    }

    if (itemKind != kToolItem && s.load + weight > s.maxLoad) {
        playSound(g, "cant");
        showActionMessage(g, g.texts.format(Text::TooHeavy, {{"name", s.playerName}}));
        return;
    }

    if (itemKind == kToolItem) drawPasswordFor(g, s.content().toolTypes[typeNumber]);

    bool stored = false;
    switch (itemKind) {
        case kWeaponItem:
            if (WeaponRecord* weapon = storeInSlot(s.weaponSlots, s.content().weaponTypes[typeNumber])) {
                if (s.weaponTypeRounds[typeNumber] >= 0) weapon->ammo = s.weaponTypeRounds[typeNumber];
                stored = true;
            }
            break;
        case kSupplyItem: stored = storeInSlot(s.supplySlots, s.content().supplyTypes[typeNumber]) != nullptr; break;
        case kArmorItem: stored = storeInSlot(s.armorSlots, s.content().armorTypes[typeNumber]) != nullptr; break;
        default:
            if (ToolRecord* tool = storeInSlot(s.toolSlots, s.content().toolTypes[typeNumber])) {
                if (tool->passwordSlot > 0) writePasswordInto(*tool, s.passwords[tool->passwordSlot]);
                stored = true;
            }
            break;
    }
    if (!stored) {
        playSound(g, "cant");
        showActionMessage(g, g.texts[fullMessage(itemKind)]);
        return;
    }

    s.load += weight;
    appendChange(s, itemKind);
    cellField(s.playerCell(), itemKind) = 0;
    playSound(g, sound);
    const bool portion = itemKind == kSupplyItem || itemKind == kArmorItem;
    showActionMessage(
        g, g.texts.format(portion ? Text::GotPortion : Text::GotItem, {{"name", s.playerName}, {"item", name}}));
    // Taking armour does not put it on; a player who cannot see the
    // inventory is told so, and what is worn instead.
    if (itemKind == kArmorItem)
        showActionMessage(
            g, s.currentArmor.name.empty()
                   ? g.texts.format(Text::ArmourNotWorn, {{"item", name}})
                   : g.texts.format(Text::ArmourNotWornOther, {{"item", name}, {"worn", s.currentArmor.name}}));

    if (s.playerCell().body) markBodySearched(s);
}

void examineCell(Game& g) {
    GameState& s = g.s;
    // Items are taken through takeItem; here the cell is only read.
    const MapCell& cell = cellUnderPlayer(s);

    const bool open =
        cell.lockNumber == 0 && (cell.requiredSwitch == 0 || switchOn(s.currentArea, cell.requiredSwitch));
    bool attempted = false;
    if (open) {
        bool admitted = true;
        // An exit's password is asked when the player uses the exit.
        if (cell.passwordNumber >= 1 && cell.kind != kPassage) {
            const std::string typed = g.platform.inputBox(g.texts[Text::EnterPassword], "", "", false).value_or("");
            admitted = typed == decimal(s.passwords[cell.passwordNumber]);
        }
        if (admitted) {
            if (cell.weaponType > 0) {
                takeItem(g, kWeaponItem, cell.weaponType, s.content().weaponTypes[cell.weaponType].pickupSound);
                attempted = true;
            }
            if (cell.supplyType > 0) {
                takeItem(g, kSupplyItem, cell.supplyType, "getthing");
                attempted = true;
            }
            if (cell.armorType > 0) {
                takeItem(g, kArmorItem, cell.armorType, "getarmor");
                attempted = true;
            }
            if (cell.toolType > 0) {
                takeItem(g, kToolItem, cell.toolType, s.content().toolTypes[cell.toolType].sound);
                attempted = true;
            }
        }
    }
    if (attempted) return;
    if (holdsItem(cell)) {
        playSound(g, "lock2");
        meetLockHere(g);
        showActionMessage(g, g.texts[Text::ContainerWontOpen]);
    } else {
        playSound(g, "cant");
    }
}

void listArea(Game& g) {
    const AreaRecord& area = g.s.currentArea;
    playSound(g, "check");
    int exits = 0;
    int items = 0;
    int switches = 0;
    for (int x = 1; x <= area.width; ++x) {
        for (int y = 1; y <= area.height; ++y) {
            const MapCell& cell = area.cell(x, y);
            if (cell.kind == kPassage) ++exits;
            items += (cell.weaponType > 0) + (cell.armorType > 0) + (cell.supplyType > 0) + (cell.toolType > 0);
            if (cell.switchNumber > 0) ++switches;
        }
    }
    std::string text = g.texts[Text::AreaCountsStart];
    if (exits > 0) text += g.texts.format(Text::AreaCountExits, {{"n", decimal(exits)}});
    if (items > 0) text += g.texts.format(Text::AreaCountItems, {{"n", decimal(items)}});
    if (switches > 0) text += g.texts.format(Text::AreaCountSwitches, {{"n", decimal(switches)}});
    showMessage(g, text);
}

std::string positionReport(const Game& g) {
    const GameState& s = g.s;
    const AreaRecord& area = s.currentArea;
    const MapCell& cell = cellUnderPlayer(s);
    const std::string position =
        g.texts.format(Text::Position, {{"area", area.name}, {"x", decimal(s.playerX)}, {"y", decimal(s.playerY)}});
    std::string list;
    if (!cell.objectName.empty()) list += cell.objectName + ";";
    // What lies inside a container stays unseen until it is opened.
    if (cell.containerName.empty()) {
        if (cell.weaponType > 0) list += s.content().weaponTypes[cell.weaponType].name + ";";
        if (cell.armorType > 0) list += s.content().armorTypes[cell.armorType].name + ";";
        if (cell.supplyType > 0) list += s.content().supplyTypes[cell.supplyType].name + ";";
        if (cell.toolType > 0) list += s.content().toolTypes[cell.toolType].name + ";";
    }
    if (cell.hazardType > 0) list += s.content().trapTypes[cell.hazardType].name + ";";
    if (cell.switchNumber > 0) list += area.switches[cell.switchNumber].name + ";";

    return list.empty() ? position : g.texts.format(Text::PositionHolds, {{"position", position}, {"list", list}});
}

void describeCell(Game& g) {
    playSound(g, "check");
    showMessage(g, positionReport(g));
}

}  // namespace vaskelith
