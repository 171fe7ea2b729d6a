// Delete: putting the item in hand on the floor, and the refusals.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exploration/exits.h"
#include "platform/platform.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

using Lines = std::vector<std::string>;

namespace {
// Carries the weapon types in slots 1.. and holds slot inHand.
void carryWeapons(Harness& h, std::vector<int> types, int inHand) {
    // Slots fill from 1 in the order given, and load is summed here from the type weights so that
    // the drop's change to it can be checked.
    int slot = 0;
    for (int type : types) {
        h.s.weaponSlots[++slot] = h.s.content().weaponTypes[type];
        h.s.load += h.s.content().weaponTypes[type].weight;
    }
    // In these tests category 1 is weapons; armour is 3, supplies 2 and tools 4.
    h.s.selectedCategory = 1;
    h.s.weaponSlot = inHand;
    // With inHand 0 no slot is held, and the current weapon is left as it was.
    if (inHand > 0) h.s.currentWeapon = h.s.weaponSlots[inHand];
}

void carryArmor(Harness& h, std::vector<int> types, int worn) {
    int slot = 0;
    for (int type : types) {
        h.s.armorSlots[++slot] = h.s.content().armorTypes[type];
        h.s.load += h.s.content().armorTypes[type].weight;
    }
    h.s.selectedCategory = 3;
    h.s.armorSlot = worn;
    if (worn > 0) h.s.currentArmor = h.s.armorSlots[worn];
}

void carrySupplies(Harness& h, std::vector<int> types, int inHand) {
    int slot = 0;
    for (int type : types) {
        h.s.supplySlots[++slot] = h.s.content().supplyTypes[type];
        h.s.load += h.s.content().supplyTypes[type].weight;
    }
    h.s.selectedCategory = 2;
    h.s.supplySlot = inHand;
    if (inHand > 0) h.s.currentSupply = h.s.supplySlots[inHand];
}

void drop(Harness& h) { h.key(kKeyDelete); }
}  // namespace

TEST(Dropping, WeaponFromTheMiddleClosesTheGapAndTheNextIsInHand) {
    Harness h;
    h.startInArea(4, 4, 2, 2, 2, 200, 3);
    // The sword, type 4, is in hand in slot 3. After the drop it lies on the player's cell (2,2)
    // and load falls by 8; the revolver moves up from slot 4 into slot 3 and becomes the weapon in
    // hand.
    carryWeapons(h, {1, 2, 4, 3}, 3);  // dagger, pistol, sword, revolver
    const int load = h.s.load;

    drop(h);

    EXPECT_EQ(h.s.currentArea.cell(2, 2).weaponType, 4);
    EXPECT_EQ(h.s.load, load - 8);
    EXPECT_EQ(h.s.weaponSlots[3], h.s.content().weaponTypes[3]);
    EXPECT_EQ(h.s.weaponSlots[4], h.s.blankWeapon);
    EXPECT_EQ(h.s.weaponSlot, 3);
    EXPECT_EQ(h.s.currentWeapon, h.s.content().weaponTypes[3]);
    EXPECT_EQ(h.messages(), Lines{"A丢下配剑"});
    EXPECT_EQ(h.sounds(), Lines{"dumpweapon3"});
    // The drop makes the player busy for 100 ms, which the second Delete below runs into.
    EXPECT_EQ(h.said("timer"), Lines{"player 100"});
    EXPECT_EQ(h.s.changeLog[1], ChangeRecord{}) << "drops are not recorded";

    // Busy from the drop: a second Delete does nothing at all.
    h.clear();
    // The floor is emptied so that only the busy state can refuse this Delete; nothing but the key
    // press is recorded.
    h.s.currentArea.cell(2, 2).weaponType = 0;
    drop(h);
    EXPECT_EQ(h.platform.transcript(), Lines{"0 key Delete"});
    EXPECT_EQ(h.s.weaponSlot, 3);
}

TEST(Dropping, TheOnlyWeaponLeavesTheHandEmpty) {
    Harness h;
    h.startInArea(4, 4, 2, 2);
    carryWeapons(h, {4}, 1);
    drop(h);
    EXPECT_EQ(h.s.weaponSlot, 0);
    EXPECT_EQ(h.s.currentWeapon, h.s.blankWeapon);
    for (const WeaponRecord& w : h.s.weaponSlots) EXPECT_TRUE(w.name.empty());
    EXPECT_EQ(h.s.load, 0);
    // Advancing past the 100 ms busy time lets Space be handled, and with empty hands it plays
    // "empty".
    h.advance(100);
    h.clear();
    h.key(kKeySpace);
    EXPECT_EQ(h.sounds(), Lines{"empty"});
}

TEST(Dropping, RoundsLeftInADroppedWeaponGoToEveryLaterPickUpOfItsType) {
    Harness h;
    AreaRecord& a = h.startInArea(4, 4, 2, 2);
    carryWeapons(h, {2}, 1);
    // The carried pistol gets 3 rounds and grade 2; after the drop, only the round count is kept
    // for its type.
    h.s.currentWeapon.ammo = 3;
    h.s.currentWeapon.grade = 2;
    drop(h);
    EXPECT_EQ(h.s.weaponTypeRounds[2], 3);
    EXPECT_EQ(h.s.content().weaponTypes[2].ammo, 100) << "the type table itself is never written";

    // A second pistol picked up elsewhere gets the 3 rounds, and the dropped one picked up again
    // at (2,2) gets 3 as well.
    a.cell(3, 3).weaponType = 2;  // another pistol
    h.s.playerX = 3;
    h.s.playerY = 3;
    h.key(kKeyEnter);
    EXPECT_EQ(h.s.weaponSlots[1].ammo, 3);
    EXPECT_EQ(h.s.weaponSlots[1].grade, 0) << "an upgrade does not survive the drop";
    h.s.playerX = 2;
    h.s.playerY = 2;
    h.key(kKeyEnter);
    EXPECT_EQ(h.s.weaponSlots[2].ammo, 3);
}

TEST(Dropping, WornArmourIsReplacedByTheNextInTheList) {
    Harness h;
    h.startInArea(4, 4, 2, 2);
    // Armour types 1 to 3 are carried with slot 2 worn. Type 2 goes down, type 3 moves up into
    // slot 2 and is worn, and load falls by 12.
    carryArmor(h, {1, 2, 3}, 2);
    const int load = h.s.load;
    drop(h);
    EXPECT_EQ(h.s.currentArea.cell(2, 2).armorType, 2);
    EXPECT_EQ(h.s.currentArmor, h.s.content().armorTypes[3]);
    EXPECT_EQ(h.s.armorSlot, 2);
    EXPECT_EQ(h.s.armorSlots[3], h.s.blankArmor);
    EXPECT_EQ(h.s.load, load - 12);
    EXPECT_EQ(h.messages(), Lines{"A丢下一件铁甲"});
    EXPECT_EQ(h.sounds(), Lines{"dumparmor0"});
}

TEST(Dropping, SupplyInTheLastUsedSlotEmptiesTheHand) {
    Harness h;
    h.startInArea(4, 4, 2, 2, 2, 200, 1);
    // The supply in hand is in slot 2, the last one used, so the hand empties to slot 0 instead of
    // moving to slot 1. The load of 2 that remains is what slot 1 still weighs.
    carrySupplies(h, {1, 6}, 2);
    drop(h);
    EXPECT_EQ(h.s.currentArea.cell(2, 2).supplyType, 6);
    EXPECT_EQ(h.s.supplySlot, 0);
    EXPECT_EQ(h.s.currentSupply, h.s.blankSupply);
    EXPECT_EQ(h.s.supplySlots[1].name, "恢复剂-I");
    EXPECT_EQ(h.s.load, 2);
    EXPECT_EQ(h.messages(), Lines{"A丢下一份改造装置"});
    EXPECT_EQ(h.sounds(), Lines{"dumpthing1"});
}

TEST(Dropping, IntoWaterEverythingSoundsTheSame) {
    const std::function<void(Harness&)> carry[] = {
        [](Harness& h) { carryWeapons(h, {1}, 1); },
        [](Harness& h) { carrySupplies(h, {1}, 1); },
        [](Harness& h) { carryArmor(h, {1}, 1); },
    };
    // Each category runs in a fresh harness. With instant info off no message is written, and the
    // water drop sound is the same for all three.
    for (const auto& give : carry) {
        Harness h;
        h.startInArea(4, 4, 2, 2, 5, 200, 2);
        give(h);
        h.prefs.instantInfoOff = 1;
        drop(h);
        EXPECT_EQ(h.sounds(), Lines{"dumpwater2"}) << "category " << h.s.selectedCategory;
        EXPECT_TRUE(h.messages().empty());
        EXPECT_EQ(h.s.load, 0);
    }
}

TEST(Dropping, RefusedWhereSomethingLiesOrTheCellIsGuarded) {
    struct Case {
        const char* what;
        std::function<void(MapCell&)> build;
        const char* message;
    };
    // Cells holding something refuse with one message; locked or password-guarded cells refuse
    // with another.
    const Case cases[] = {
        {"a key on the floor", [](MapCell& c) { c.toolType = 1; }, "地上有东西，不能在这里丢弃物品。"},
        {"a body with a clip",
         [](MapCell& c) {
             c.containerName = "尸体";
             c.supplyType = 2;
         },
         "地上有东西，不能在这里丢弃物品。"},
        {"a locked chest", [](MapCell& c) { c.lockNumber = 2; }, "这里不准丢弃物品！"},
        {"an exit with a password",
         [](MapCell& c) {
             c.kind = kPassage;
             c.passwordNumber = 1;
         },
         "这里不准丢弃物品！"},
    };
    for (const Case& c : cases) {
        // Both settings of instantInfoOff are tried: "ban" plays either way, but the message
        // appears only when it is 0. The cell, load, hand and busy clock are left untouched.
        for (int off = 0; off <= 1; ++off) {
            Harness h;
            h.startInArea(4, 4, 2, 2);
            c.build(h.s.currentArea.cell(2, 2));
            carryWeapons(h, {1, 2}, 1);
            h.prefs.instantInfoOff = off;
            const MapCell before = h.s.currentArea.cell(2, 2);
            const int load = h.s.load;
            drop(h);
            EXPECT_EQ(h.sounds(), Lines{"ban"}) << c.what;
            EXPECT_EQ(h.messages(), off ? Lines{} : Lines{c.message}) << c.what;
            EXPECT_EQ(h.s.currentArea.cell(2, 2), before) << c.what;
            EXPECT_EQ(h.s.load, load) << c.what;
            EXPECT_EQ(h.s.weaponSlot, 1) << c.what;
            EXPECT_TRUE(h.said("timer").empty()) << c.what;
        }
    }
}

TEST(Dropping, NothingDroppableInHand) {
    // Five ways to have nothing droppable: no category, a held tool, weapons selected with none
    // carried, and supplies or armour carried with none in hand.
    const std::function<void(Harness&)> setups[] = {
        [](Harness& h) { h.s.selectedCategory = 0; },
        [](Harness& h) {
            h.s.toolSlots[1] = h.s.content().toolTypes[1];
            h.s.currentTool = h.s.toolSlots[1];
            h.s.toolSlot = 1;
            h.s.selectedCategory = 4;
        },
        [](Harness& h) { h.s.selectedCategory = 1; },
        [](Harness& h) { carrySupplies(h, {1}, 0); },
        [](Harness& h) { carryArmor(h, {1}, 0); },
    };
    for (const auto& setup : setups) {
        Harness h;
        h.startInArea(4, 4, 2, 2);
        setup(h);
        const int load = h.s.load;
        drop(h);
        EXPECT_EQ(h.sounds(), Lines{"cant"}) << "category " << h.s.selectedCategory;
        EXPECT_TRUE(h.messages().empty());
        EXPECT_EQ(h.s.load, load);
        // The current cell must still equal its stored source in areas[1].
        EXPECT_EQ(h.s.currentArea.cell(2, 2), h.s.areas[1].cell(2, 2)) << "category " << h.s.selectedCategory;
        EXPECT_TRUE(h.said("timer").empty());
    }
}

TEST(Dropping, InADoorwayItLiesThereForThisVisitOnly) {
    Harness h;
    h.startInArea(4, 4, 2, 2);
    // The door is written into the stored area, and rebuildCurrentArea copies it into the current
    // one. It leads to area 1's own cell (2,2), so going through it re-enters the same spot.
    MapCell& door = h.s.areas[1].cell(2, 2);
    door.kind = kPassage;
    door.objectName = "门";
    door.exitArea = 1;
    door.exitX = 2;
    door.exitY = 2;
    door.exitSound = "door1";
    rebuildCurrentArea(h.game);
    carryWeapons(h, {2}, 1);

    drop(h);
    // The drop lands in the current area only, and drops go into no change log, so re-entering
    // loses it.
    EXPECT_EQ(h.s.playerCell().weaponType, 2);
    h.advance(100);
    h.clear();
    h.key(kKeyEnter, kShift);  // out and straight back in
    EXPECT_EQ(h.s.playerCell().weaponType, 0) << "the drop is gone after re-entry";
}
