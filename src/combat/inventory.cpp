#include "combat/inventory.h"

#include <string>

#include "combat/supplies.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "sound/sound.h"
#include "types/weapon_values.h"

namespace vaskelith {

namespace {

std::string weaponLine(const Texts& t, const WeaponRecord& w) {
    return t.format(Text::WeaponInHand, {{"name", w.name}, {"ammo", decimal(w.ammo)}});
}

// What "s" and "w" say about the item in hand of a category.
std::string categoryAnnouncement(const Texts& t, const GameState& s, int category) {
    switch (category) {
        case kWeapons: return s.currentWeapon.name.empty() ? t[Text::NoWeapon] : weaponLine(t, s.currentWeapon);
        case kSupplies:
            return s.currentSupply.name.empty()
                       ? t[Text::NoSupply]
                       : t.format(Text::SupplyInHand,
                                  {{"name", s.currentSupply.name}, {"about", s.currentSupply.description}});
        case kArmour: return s.currentArmor.name.empty() ? t[Text::NoArmour] : s.currentArmor.name;
        default: return s.currentTool.name.empty() ? t[Text::NoTool] : s.currentTool.name;
    }
}

// What "d" and "e" say after moving: what "s" and "w" say, except that a
// supply gives its name only. With nothing of the kind carried that is the
// empty-hand line, not an empty line or a weapon line without its weapon.
std::string itemAnnouncement(const Texts& t, const GameState& s, int category) {
    if (category == kSupplies && !s.currentSupply.name.empty()) return s.currentSupply.name;
    return categoryAnnouncement(t, s, category);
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
    showMessage(g, categoryAnnouncement(g.texts, g.s, g.s.selectedCategory));
    playSound(g, "convert");
}

std::string weaponDescription(const Texts& t, const WeaponRecord& w) {
    return t.format(Text::WeaponAbout, {{"name", w.name},
                                        {"grade", formatReal(w.grade + 1.0)},
                                        {"ammo", decimal(w.ammo)},
                                        {"type", w.ammoType},
                                        {"attack", formatReal(effectiveAttack(w))},
                                        {"range", formatReal(effectiveRange(w))},
                                        {"busy", formatReal(effectiveBusyTime(w) / 1000.0)},
                                        {"weight", decimal(w.weight)},
                                        {"cost", formatReal(upgradeCost(w))},
                                        {"about", w.description}});
}

std::string supplyDescription(const Texts& t, const SupplyRecord& u) {
    std::string text = u.name;
    if (u.healing > 0) text += t.format(Text::SupplyHeals, {{"n", decimal(u.healing)}});
    if (u.rounds > 0) text += t.format(Text::SupplyRounds, {{"type", u.ammoType}, {"n", decimal(u.rounds)}});
    // The description follows the weight directly, as the game has always
    // written it.
    return text + t.format(Text::SupplyWeight, {{"n", decimal(u.weight)}, {"about", u.description}});
}

std::string itemDescription(const Texts& t, const GameState& s) {
    switch (s.selectedCategory) {
        case kWeapons: return s.currentWeapon.name.empty() ? "" : weaponDescription(t, s.currentWeapon);
        case kSupplies: return s.currentSupply.name.empty() ? "" : supplyDescription(t, s.currentSupply);
        case kArmour: {
            const ArmorRecord& a = s.currentArmor;
            if (a.name.empty()) return "";
            return t.format(Text::ArmourAbout, {{"name", a.name},
                                                {"defence", decimal(a.defence)},
                                                {"weight", decimal(a.weight)},
                                                {"about", a.description}});
        }
        case kTools: return s.currentTool.name.empty() ? "" : s.currentTool.name + ":" + s.currentTool.description;
        default: return "";
    }
}

Text kindName(int category) {
    switch (category) {
        case kWeapons: return Text::KindWeapons;
        case kSupplies: return Text::KindSupplies;
        case kArmour: return Text::KindArmour;
        default: return Text::KindTools;
    }
}

bool carriesAny(const GameState& s, int category) {
    switch (category) {
        case kWeapons: return !s.weaponSlots[1].name.empty();
        case kSupplies: return !s.supplySlots[1].name.empty();
        case kArmour: return !s.armorSlots[1].name.empty();
        default: return !s.toolSlots[1].name.empty();
    }
}

// What "q" adds when its description is empty: nothing in hand, and how to
// change that.
std::string emptyHandHint(const Texts& t, const GameState& s) {
    if (s.selectedCategory < kWeapons || s.selectedCategory > kTools) return t[Text::HandNoCategory];
    const std::string kind = t[kindName(s.selectedCategory)];
    return t.format(carriesAny(s, s.selectedCategory) ? Text::HandEmptyCarried : Text::HandEmptyNothing,
                    {{"kind", kind}});
}

// The locks met that the tool in hand opens, where they are.
std::string toolOpens(const Game& g) {
    std::string list;
    for (const auto& [where, what] : locksMetFor(g, g.s.currentTool.keyNumber)) {
        const auto [area, x, y] = where;
        if (!list.empty()) list += g.texts[Text::ToolOpensJoin];
        list += g.texts.format(Text::ToolOpensLock,
                               {{"lock", what}, {"area", g.s.areas[area].name}, {"x", decimal(x)}, {"y", decimal(y)}});
    }
    return list.empty() ? list : g.texts.format(Text::ToolOpens, {{"list", list}});
}

// With armour, taking another in hand is putting it on.
void tellArmourWorn(Game& g) {
    if (g.s.selectedCategory == kArmour)
        showActionMessage(g, g.texts.format(Text::ArmourWorn, {{"item", g.s.currentArmor.name}}));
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
    std::string text = g.texts.format(Text::Status, {{"name", s.playerName},
                                                     {"level", decimal(s.level)},
                                                     {"hp", decimal(s.hitPoints)},
                                                     {"max", decimal(s.maxHitPoints)},
                                                     {"xp", decimal(s.experience)},
                                                     {"next", decimal(s.experienceToNext)},
                                                     {"load", decimal(s.load)},
                                                     {"maxload", decimal(s.maxLoad)},
                                                     {"speed", decimal(s.speed)}});
    if (s.poison > 0) text += g.texts[Text::Poisoned];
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
    const bool changed = stepInHand(s, s.selectedCategory, +1);
    if (changed) playSound(g, "change");
    // Said even when nothing changed, so the player hears where the end is.
    showMessage(g, itemAnnouncement(g.texts, s, s.selectedCategory));
    if (changed) tellArmourWorn(g);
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
    showMessage(g, itemAnnouncement(g.texts, s, s.selectedCategory));
    tellArmourWorn(g);
}

void describeItem(Game& g) {
    playSound(g, "check");
    const std::string description = itemDescription(g.texts, g.s);
    showMessage(g, description);
    if (description.empty()) {
        showMessage(g, emptyHandHint(g.texts, g.s));
    } else if (g.s.selectedCategory == kTools) {
        const std::string opens = toolOpens(g);
        if (!opens.empty()) showMessage(g, opens);
    } else if (g.s.selectedCategory == kSupplies) {
        // Said before "c" throws the rounds away, not only after.
        if (const int lost = roundsAClipWouldLose(g.s); lost > 0)
            showMessage(g, g.texts.format(Text::ClipWouldLose, {{"weapon", g.s.currentWeapon.name},
                                                                {"n", decimal(lost)}}));
    }
}

}  // namespace vaskelith
