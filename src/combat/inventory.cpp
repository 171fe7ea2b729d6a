#include "combat/inventory.h"

#include <string>

#include "shell/game.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "sound/sound.h"
#include "types/weapon_values.h"

namespace vaskelith {

namespace {

std::string weaponLine(const WeaponRecord& w) { return w.name + "：弹药" + decimal(w.ammo); }

// What "s" and "w" say about the item in hand of a category.
std::string categoryAnnouncement(const GameState& s, int category) {
    switch (category) {
        case kWeapons: return s.currentWeapon.name.empty() ? "没有武器" : weaponLine(s.currentWeapon);
        case kSupplies:
            return s.currentSupply.name.empty() ? "没有补给品"
                                                : s.currentSupply.name + "：" + s.currentSupply.description;
        case kArmour: return s.currentArmor.name.empty() ? "没有甲胄" : s.currentArmor.name;
        default: return s.currentTool.name.empty() ? "没有工具" : s.currentTool.name;
    }
}

// What "d" and "e" say after moving: supplies give their name only here.
std::string itemAnnouncement(const GameState& s, int category) {
    switch (category) {
        case kWeapons: return weaponLine(s.currentWeapon);
        case kSupplies: return s.currentSupply.name;
        case kArmour: return s.currentArmor.name;
        default: return s.currentTool.name;
    }
}

// Takes slot `to` of a list in hand when it holds something; the item in
// hand is a copy, so later changes must be written back by their rules.
template <typename Record, int N>
bool takeInHand(Array1<Record, N>& slots, int& slot, Record& inHand, int to) {
    if (!Array1<Record, N>::inRange(to) || slots[to].name.empty()) return false;
    slot = to;
    inHand = slots[to];
    return true;
}

// Moves the item in hand of the category by `step` slots; false when the
// neighbouring slot is outside the list or empty.
bool stepInHand(GameState& s, int category, int step) {
    switch (category) {
        case kWeapons: return takeInHand(s.weaponSlots, s.weaponSlot, s.currentWeapon, s.weaponSlot + step);
        case kSupplies: return takeInHand(s.supplySlots, s.supplySlot, s.currentSupply, s.supplySlot + step);
        case kArmour: return takeInHand(s.armorSlots, s.armorSlot, s.currentArmor, s.armorSlot + step);
        default: return takeInHand(s.toolSlots, s.toolSlot, s.currentTool, s.toolSlot + step);
    }
}

void announceCategory(Game& g) {
    showMessage(g, categoryAnnouncement(g.s, g.s.selectedCategory));
    playSound(g, "convert");
}

std::string weaponDescription(const WeaponRecord& w) {
    return w.name + "-" + formatReal(w.grade + 1.0) + ":弹药" + decimal(w.ammo) + ";弹型" + w.ammoType + ";攻击力" +
           formatReal(effectiveAttack(w)) + ";射程" + formatReal(effectiveRange(w)) + ";忙碌" +
           formatReal(effectiveBusyTime(w) / 1000.0) + "秒;重量" + decimal(w.weight) +
           ";升级所需经验值:" + formatReal(upgradeCost(w)) + ";" + w.description;
}

std::string supplyDescription(const SupplyRecord& u) {
    std::string text = u.name;
    if (u.healing > 0) text += ";恢复体力" + decimal(u.healing);
    if (u.rounds > 0) text += ";弹型" + u.ammoType + ";弹药数" + decimal(u.rounds);
    // The description follows the weight directly, as the game has always
    // written it.
    return text + ";重量" + decimal(u.weight) + u.description;
}

std::string itemDescription(const GameState& s) {
    switch (s.selectedCategory) {
        case kWeapons: return s.currentWeapon.name.empty() ? "" : weaponDescription(s.currentWeapon);
        case kSupplies: return s.currentSupply.name.empty() ? "" : supplyDescription(s.currentSupply);
        case kArmour: {
            const ArmorRecord& a = s.currentArmor;
            if (a.name.empty()) return "";
            return a.name + ";防御力" + decimal(a.defence) + ";重量" + decimal(a.weight) + ";" + a.description;
        }
        case kTools: return s.currentTool.name.empty() ? "" : s.currentTool.name + ":" + s.currentTool.description;
        default: return "";
    }
}

}  // namespace

int slotInHand(const GameState& s, int category) {
    switch (category) {
        case kWeapons: return s.weaponSlot;
        case kSupplies: return s.supplySlot;
        case kArmour: return s.armorSlot;
        default: return s.toolSlot;
    }
}

void showStatus(Game& g) {
    const GameState& s = g.s;
    playSound(g, "check");
    std::string text = s.playerName + ":等级:" + decimal(s.level) + ";体力" + decimal(s.hitPoints) + "/" +
                       decimal(s.maxHitPoints) + ";经验值:" + decimal(s.experience) + "/" +
                       decimal(s.experienceToNext) + ";负重:" + decimal(s.load) + "/" + decimal(s.maxLoad) + ";速度" +
                       decimal(s.speed) + ";";
    if (s.poison > 0) text += "中毒";
    showMessage(g, text);
}

void nextCategory(Game& g) {
    int& category = g.s.selectedCategory;
    category = (category >= kNoCategory && category < kTools) ? category + 1 : kWeapons;
    announceCategory(g);
}

void previousCategory(Game& g) {
    int& category = g.s.selectedCategory;
    category = (category > kWeapons && category <= kTools) ? category - 1 : kTools;
    announceCategory(g);
}

void nextItem(Game& g) {
    GameState& s = g.s;
    if (s.selectedCategory < kWeapons || s.selectedCategory > kTools) {
        playSound(g, "nochange");
        return;
    }
    if (stepInHand(s, s.selectedCategory, +1)) playSound(g, "change");
    // Said even when nothing changed, so the player hears where the end is.
    showMessage(g, itemAnnouncement(s, s.selectedCategory));
}

void previousItem(Game& g) {
    GameState& s = g.s;
    if (s.selectedCategory < kWeapons || s.selectedCategory > kTools || slotInHand(s, s.selectedCategory) <= 1) {
        playSound(g, "nochange");
        return;
    }
    // The lists have no gaps, so an empty slot below the one in hand means
    // the state is already inconsistent: stay silent rather than guess.
    if (!stepInHand(s, s.selectedCategory, -1)) return;
    playSound(g, "change");
    showMessage(g, itemAnnouncement(s, s.selectedCategory));
}

void describeItem(Game& g) {
    playSound(g, "check");
    showMessage(g, itemDescription(g.s));
}

}  // namespace vaskelith
