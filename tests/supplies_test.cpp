// Using the supply in hand: healing, antidote, reloading, upgrading, and the
// list closing up behind a used supply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;
using Lines = std::vector<std::string>;

namespace {

// Indices into content().supplyTypes and weaponTypes; the cases below depend on their game data,
// for example clip A fits the pistol but not the revolver.
constexpr int kRestorative = 1, kClipA = 2, kRestorativeII = 3, kClipB = 4, kKit = 6, kHerb = 10;
constexpr int kPistol = 2, kRevolver = 3;

// Carries the supplies of the given types in order, the first in hand, and
// weighs them into the load.
void carry(Harness& h, std::initializer_list<int> types) {
    // Slots are filled from 1 upward and slots past the listed types are left as they were;
    // elsewhere, supplySlot 0 means nothing is in hand.
    int slot = 0;
    for (int type : types) {
        h.s.supplySlots[++slot] = h.s.content().supplyTypes[type];
        h.s.load += h.s.content().supplyTypes[type].weight;
    }
    h.s.supplySlot = 1;
    h.s.currentSupply = h.s.supplySlots[1];
}

// Tests that later change ammo or grade set it in both the hand and the slot, since this puts the
// weapon in each.
void holdWeapon(Harness& h, int type, int slot = 1) {
    h.s.weaponSlots[slot] = h.s.content().weaponTypes[type];
    h.s.currentWeapon = h.s.weaponSlots[slot];
    h.s.weaponSlot = slot;
    h.s.load += h.s.content().weaponTypes[type].weight;
}

}  // namespace

TEST(UseSupply, RestorativeHealsUpToTheMaximumAndIsUsedUpEvenAtFullHealth) {
    struct Case {
        int type, before, after;
    };
    // Restorative heals 50 and is capped at 100 (30→80, 60→100), and it is consumed even at 100;
    // restorative II takes -5 to 95, a heal of 100.
    const Case cases[] = {
        {kRestorative, 30, 80}, {kRestorative, 60, 100}, {kRestorative, 100, 100}, {kRestorativeII, -5, 95}};
    for (const Case& c : cases) {
        Harness h;
        h.startInArea(5, 5, 1, 1);
        carry(h, {c.type});
        h.s.hitPoints = c.before;
        // 'c' uses the supply in hand.
        h.character(U'c');
        EXPECT_EQ(h.s.hitPoints, c.after) << c.before;
        EXPECT_EQ(h.sounds(), Lines{"drink"});
        EXPECT_EQ(h.messageLine(), "A使用了一份" + h.s.content().supplyTypes[c.type].name);
        // Drinking keeps the player busy for 200, recorded as a timer by the platform.
        EXPECT_EQ(h.said("timer"), Lines{"player 200"});
        // The load drops back to 0 because carry added the supply's weight and using the supply
        // removes it.
        EXPECT_EQ(h.s.load, 0);
        EXPECT_TRUE(h.s.currentSupply.name.empty());
    }
}

TEST(UseSupply, AntidoteCuresAndIsUsedUpEvenWithoutPoison) {
    // The herb cures a poison of 5, and with no poison it is still eaten.
    for (int poison : {5, 0}) {
        Harness h;
        h.startInArea(5, 5, 1, 1);
        carry(h, {kHerb});
        h.s.poison = poison;
        h.character(U'c');
        EXPECT_EQ(h.s.poison, 0);
        EXPECT_EQ(h.sounds(), Lines{"eat"});
        EXPECT_EQ(h.s.supplySlots[1], h.s.blankSupply);
    }
}

TEST(UseSupply, ClipReplacesTheLoadInHandAndInTheWeaponsSlot) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    holdWeapon(h, kRevolver, 1);
    holdWeapon(h, kPistol, 2);
    // The pistol in slot 2 is in hand, and both the hand and slot 2 hold 37 rounds.
    h.s.currentWeapon.ammo = h.s.weaponSlots[2].ammo = 37;
    carry(h, {kClipA});
    h.character(U'c');
    // Clip A sets the load to 100, not 37 + 100, and writes it only to the held weapon's slot; the
    // revolver in slot 1 keeps its 50.
    EXPECT_EQ(h.s.currentWeapon.ammo, 100);
    EXPECT_EQ(h.s.weaponSlots[2].ammo, 100);
    EXPECT_EQ(h.s.weaponSlots[1].ammo, 50);
    EXPECT_EQ(h.sounds(), Lines{"clip1"});
    // Reloading keeps the player busy for 1000.
    EXPECT_EQ(h.said("timer"), Lines{"player 1000"});
    // The 37 rounds still loaded are thrown away with the old clip.
    EXPECT_EQ(h.messages(), (Lines{"A使用了一份A型弹夹", "换弹夹丢掉了37发子弹"}));
}

// Describing a clip says, before "c", what using it now would throw away;
// nothing when it would lose nothing or does not fit.
TEST(UseSupply, DescribingAClipWarnsOfTheRoundsItWouldThrowAway) {
    struct Case {
        int weapon;
        int ammo;
        int supply;
        Lines after;  // what follows the description
    };
    // Only a fitting clip that would lose rounds warns; zero rounds, another ammunition type, no
    // weapon, or a supply that is not a clip add nothing after the description.
    const Case cases[] = {
        {kPistol, 37, kClipA, {"现在换上它，手枪里剩下的37发子弹会丢掉"}},
        {kPistol, 0, kClipA, {}},
        {kRevolver, 37, kClipA, {}},  // another ammunition type
        {0, 0, kClipA, {}},
        {kPistol, 37, kRestorative, {}},
    };
    for (const Case& c : cases) {
        Harness h;
        h.startInArea(5, 5, 1, 1);
        if (c.weapon != 0) {
            holdWeapon(h, c.weapon);
            h.s.currentWeapon.ammo = h.s.weaponSlots[1].ammo = c.ammo;
        }
        carry(h, {c.supply});
        // Category 2 is selected so that 'q' describes the supply in hand.
        h.s.selectedCategory = 2;
        h.character(U'q');
        const Lines said = h.messages();
        ASSERT_FALSE(said.empty());
        // The first message is the description itself; only what follows it is compared.
        EXPECT_EQ(Lines(said.begin() + 1, said.end()), c.after) << said.front();
        if (!c.after.empty()) {
            h.character(U'c');
            EXPECT_EQ(h.messageLine(), "换弹夹丢掉了37发子弹") << "the warning and the loss disagree";
        }
    }
}

TEST(UseSupply, ClipAndKitRefusals) {
    struct Case {
        const char* what;
        int supply;
        int weapon;  // 0: none in hand
        int grade;
        int experience;
        std::string message;
    };
    // These edges show the upgrade costs: 400 at grade 0 (399 fails) and 1600 at grade 2 (1599
    // fails), with grade 4 the highest.
    const Case cases[] = {
        {"clip of another type", kClipA, kRevolver, 0, 0, "A型弹夹的弹型不适用于左轮"},
        {"clip with no weapon", kClipB, 0, 0, 0, "请先选择一件兵器!"},
        {"kit with no weapon", kKit, 0, 0, 5000, "请先选择一件兵器!"},
        {"kit on the highest grade", kKit, kPistol, 4, 5000, "手枪等级已达最高,不能再进行改造了!"},
        {"kit one point short", kKit, kPistol, 0, 399, "A的当前经验值不足以改造手枪!"},
        {"kit short at a higher grade", kKit, kPistol, 2, 1599, "A的当前经验值不足以改造手枪!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With instant information off, the "cant" sound still plays but no message is shown.
        for (int off : {0, 1}) {
            Harness h;
            h.startInArea(5, 5, 1, 1);
            h.prefs.instantInfoOff = off;
            if (c.weapon != 0) {
                holdWeapon(h, c.weapon);
                h.s.currentWeapon.grade = h.s.weaponSlots[1].grade = c.grade;
            }
            h.s.experience = c.experience;
            carry(h, {c.supply, kRestorative});
            // A snapshot taken before the key, so each refusal is shown to change nothing: slots,
            // hand, weapon, experience or load.
            const auto slotsBefore = h.s.supplySlots;
            const WeaponRecord weaponBefore = h.s.currentWeapon;
            const int loadBefore = h.s.load;

            h.character(U'c');

            EXPECT_EQ(h.sounds(), Lines{"cant"});
            EXPECT_EQ(h.messages(), off == 0 ? Lines{c.message} : Lines{});
            // A refusal costs no time, so playerBusy stays 0.
            EXPECT_EQ(h.s.playerBusy, 0);
            EXPECT_EQ(h.s.supplySlots, slotsBefore);
            EXPECT_EQ(h.s.currentSupply, slotsBefore[1]);
            EXPECT_EQ(h.s.currentWeapon, weaponBefore);
            EXPECT_EQ(h.s.experience, c.experience);
            EXPECT_EQ(h.s.load, loadBefore);
        }
    }
}

TEST(UseSupply, KitUpgradesTheWeaponAndSpendsTheCost) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    holdWeapon(h, kRevolver, 1);
    holdWeapon(h, kPistol, 2);
    // Only the hand's ammo is set; the upgrade writes the hand back into slot 2, which then shows
    // 12.
    h.s.currentWeapon.ammo = 12;  // the slot is written from the hand
    h.s.experience = 450;
    // Speed is fixed before the upgrade because the timer of 2970 is compared exactly below.
    h.s.speed = 1;
    carry(h, {kKit});
    const int load = h.s.load;

    h.character(U'c');

    // Grade 0 to 1 costs 400, so 450 - 400 = 50; the message counts grades from 1, so grade 1
    // reads 等级为2.
    EXPECT_EQ(h.s.experience, 50);
    EXPECT_EQ(h.s.currentWeapon.grade, 1);
    EXPECT_EQ(h.s.weaponSlots[2], h.s.currentWeapon);
    EXPECT_EQ(h.s.weaponSlots[2].ammo, 12);
    EXPECT_EQ(h.s.weaponSlots[1].grade, 0);
    // The kit leaves the load, taking its weight of 20 with it.
    EXPECT_EQ(h.s.load, load - 20);
    EXPECT_EQ(h.sounds(), Lines{"assemble"});
    EXPECT_EQ(h.said("timer"), Lines{"player 2970"});
    EXPECT_EQ(h.messageLine(), "A使用改造装置改造了自己的手枪!手枪升级了,目前等级为2");
    // The kit was the only supply, so nothing is left in hand.
    EXPECT_EQ(h.s.supplySlot, 0);
}

TEST(UseSupply, KitWithExactlyTheCostAtGradeThreeReachesTheTop) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    holdWeapon(h, kPistol);
    h.s.currentWeapon.grade = h.s.weaponSlots[1].grade = 3;
    // Grade 3 to 4 costs exactly 2500, leaving 0. Grade 4 reads as 5 in the message, and the
    // second kit is then refused however much experience there is.
    h.s.experience = 2500;
    carry(h, {kKit, kKit});
    h.character(U'c');
    EXPECT_EQ(h.s.experience, 0);
    EXPECT_EQ(h.s.currentWeapon.grade, 4);
    EXPECT_EQ(h.messageLine(), "A使用改造装置改造了自己的手枪!手枪升级了,目前等级为5");
    h.s.experience = 100000;
    h.character(U'c');
    EXPECT_EQ(h.sounds(), (Lines{"assemble", "cant"}));
    EXPECT_EQ(h.s.currentWeapon.grade, 4);
}

TEST(UseSupply, SuccessIsSilentInWordsWithInstantInformationOff) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    h.prefs.instantInfoOff = 1;
    holdWeapon(h, kPistol);
    h.s.experience = 400;
    carry(h, {kKit});
    h.character(U'c');
    EXPECT_EQ(h.s.currentWeapon.grade, 1);
    EXPECT_EQ(h.sounds(), Lines{"assemble"});
    EXPECT_TRUE(h.messages().empty());
}

TEST(UseSupply, TheListClosesUpAndTheNextSupplyComesInHand) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    carry(h, {kRestorative, kHerb, kRestorativeII});
    // The herb in slot 2 is put in hand; using it shifts restorative II from slot 3 into slot 2
    // and into hand.
    h.s.supplySlot = 2;
    h.s.currentSupply = h.s.supplySlots[2];
    h.s.hitPoints = 10;

    h.character(U'c');  // the herb
    EXPECT_EQ(h.s.supplySlot, 2);
    EXPECT_EQ(h.s.currentSupply, h.s.content().supplyTypes[kRestorativeII]);
    EXPECT_EQ(h.s.supplySlots[2], h.s.content().supplyTypes[kRestorativeII]);
    EXPECT_EQ(h.s.supplySlots[3], h.s.blankSupply);
    // The remaining load is the two restoratives' weights, 2 + 3.
    EXPECT_EQ(h.s.load, 2 + 3);

    h.character(U'c');  // the restorative II, now the last one
    // Using the last entry leaves supplySlot 0 and a blank in hand, even though slot 1 still holds
    // a restorative.
    EXPECT_EQ(h.s.supplySlot, 0);
    EXPECT_EQ(h.s.currentSupply, h.s.blankSupply);
    EXPECT_EQ(h.s.supplySlots[1], h.s.content().supplyTypes[kRestorative]);
    EXPECT_EQ(h.s.supplySlots[2], h.s.blankSupply);
    // 10 plus restorative II's heal of 100 is capped at 100.
    EXPECT_EQ(h.s.hitPoints, 100);

    // With nothing in hand, 'c' only plays "empty".
    h.character(U'c');
    EXPECT_EQ(h.sounds(), (Lines{"eat", "drink", "empty"}));
}

TEST(UseSupply, AFullListMovesEverythingDownAndEmptiesTheLastSlot) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    // All 20 slots are filled, alternating restorative and herb with restorative II last, so every
    // shift by one slot can be seen.
    for (int i = 1; i <= 20; ++i) h.s.supplySlots[i] = h.s.content().supplyTypes[i % 2 == 0 ? kHerb : kRestorative];
    h.s.supplySlots[20] = h.s.content().supplyTypes[kRestorativeII];
    h.s.supplySlot = 1;
    h.s.currentSupply = h.s.supplySlots[1];
    const auto before = h.s.supplySlots;
    h.character(U'c');
    // Each slot takes the next one's supply, slot 20 is blanked, and the hand moves to what was in
    // slot 2.
    for (int i = 1; i <= 19; ++i) EXPECT_EQ(h.s.supplySlots[i], before[i + 1]) << "slot " << i;
    EXPECT_EQ(h.s.supplySlots[20], h.s.blankSupply);
    EXPECT_EQ(h.s.currentSupply, before[2]);

    // Using the one in the last slot leaves nothing in hand.
    Harness last;
    last.startInArea(5, 5, 1, 1);
    for (int i = 1; i <= 20; ++i) last.s.supplySlots[i] = last.s.content().supplyTypes[kHerb];
    // The supply in slot 20 is put in hand; after use, slots 1 to 19 stay as they were and nothing
    // comes into hand.
    last.s.supplySlot = 20;
    last.s.currentSupply = last.s.supplySlots[20];
    last.character(U'c');
    EXPECT_EQ(last.s.supplySlot, 0);
    EXPECT_EQ(last.s.currentSupply, last.s.blankSupply);
    EXPECT_EQ(last.s.supplySlots[19], last.s.content().supplyTypes[kHerb]);
    EXPECT_EQ(last.s.supplySlots[20], last.s.blankSupply);
}
