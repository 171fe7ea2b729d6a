/*
 * Carries out the supply in hand when the player uses it. One supply may heal, cure poison, reload
 * the weapon in hand and upgrade it, each tried in that order from a copy of the supply. The
 * weapon in hand and its carried slot are both written, because the hand holds a copy. If any
 * effect succeeded, the use sound plays, busy time starts, one message tells the outcome and useUp
 * removes the supply; otherwise nothing is spent.
 */
#include "combat/supplies.h"

#include "shell/busy.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "sound/sound.h"
#include "types/weapon_values.h"
#include "world/inventory_slots.h"

namespace vaskelith {

namespace {

enum Outcome { kNothing = 0, kUsed = 1, kUpgraded = 2 };

// The supply leaves the list and the next one moves into its slot and into
// the hand, so "c" can be pressed again without choosing.
void useUp(GameState& s) {
    // Weighed from the slot before removal, because removal moves the next supply into this slot.
    s.load = static_cast<int>(static_cast<double>(s.load) - s.supplySlots[s.supplySlot].weight);
    removeItemInHand(s.supplySlots, s.supplySlot, s.currentSupply, s.blankSupply);
}

}  // namespace

// A clip fits only a weapon in hand whose ammunition type matches; a supply with no rounds never
// fits.
bool clipFits(const SupplyRecord& clip, const WeaponRecord& weapon) {
    return clip.rounds > 0 && !weapon.name.empty() && weapon.ammoType == clip.ammoType;
}

// Loaded rounds are not added to the clip: with 4 loaded and a 12-round clip the gun ends with 12,
// so 4 are lost.
int roundsAClipWouldLose(const GameState& s) {
    return clipFits(s.currentSupply, s.currentWeapon) ? s.currentWeapon.ammo : 0;
}

void useSupply(Game& g) {
    GameState& s = g.s;
    // A copy: using it up replaces the supply in hand before the message.
    const SupplyRecord supply = s.currentSupply;
    WeaponRecord& weapon = s.currentWeapon;
    int outcome = kNothing;
    int roundsLost = 0;

    if (supply.healing > 0) {
        s.hitPoints = static_cast<int>(static_cast<double>(s.hitPoints) + supply.healing);
        // Clamped: healing 50 at 80 of 100 gives 100.
        if (s.hitPoints > s.maxHitPoints) s.hitPoints = s.maxHitPoints;
        outcome = kUsed;
    }
    if (supply.antidote > 0) {
        s.poison = 0;
        outcome = kUsed;
    }
    if (supply.rounds > 0) {
        if (weapon.name.empty()) {
            showActionMessage(g, g.texts[Text::ChooseWeaponFirst]);
        } else if (clipFits(supply, weapon)) {
            // A clip replaces what was loaded; the carried copy follows.
            roundsLost = roundsAClipWouldLose(s);
            weapon.ammo = supply.rounds;
            s.weaponSlots[s.weaponSlot].ammo = supply.rounds;
            outcome = kUsed;
        } else {
            showActionMessage(
                g, g.texts.format(Text::WrongAmmunition, {{"supply", supply.name}, {"weapon", weapon.name}}));
        }
    }
    if (supply.upgrade > 0) {
        if (weapon.name.empty()) {
            showActionMessage(g, g.texts[Text::ChooseWeaponFirst]);
        } else if (weapon.grade >= kMaxGrade) {
            showActionMessage(g, g.texts.format(Text::WeaponAtTopGrade, {{"weapon", weapon.name}}));
        } else if (s.experience < upgradeCost(weapon)) {
            showActionMessage(
                g, g.texts.format(Text::NotEnoughExperience, {{"name", s.playerName}, {"weapon", weapon.name}}));
        } else {
            s.experience = static_cast<int>(s.experience - upgradeCost(weapon));
            weapon.grade += 1;
            s.weaponSlots[s.weaponSlot] = weapon;
            outcome = kUpgraded;
        }
    }

    if (outcome == kNothing) {
        // The supply stays in hand and no time passes.
        playSound(g, "cant");
        return;
    }
    playSound(g, supply.useSound);
    startBusy(g, supply.useTime);
    // An upgrade overrides an earlier kUsed, so a supply that also healed reports only the
    // upgrade.
    if (outcome == kUsed) {
        showActionMessage(g, g.texts.format(Text::UsedSupply, {{"name", s.playerName}, {"supply", supply.name}}));
        if (roundsLost > 0) showActionMessage(g, g.texts.format(Text::ClipRoundsLost, {{"n", decimal(roundsLost)}}));
    } else {
        showActionMessage(g, g.texts.format(Text::UpgradedWeapon, {{"name", s.playerName},
                                                                   {"supply", supply.name},
                                                                   {"weapon", weapon.name},
                                                                   {"grade", decimal(weapon.grade + 1)}}));
    }
    useUp(s);
}

}  // namespace vaskelith
