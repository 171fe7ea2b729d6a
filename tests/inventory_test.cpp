// The inventory's letter commands: status, categories, taking items in hand
// and describing them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;
using Lines = std::vector<std::string>;

namespace {

// Carries a pistol and a sword, a restorative and a clip, leather armour and
// the password paper, nothing in hand.
void carryOneOfEach(GameState& s) {
    // Slot order matters to the tests below: slot 1 holds the pistol type and slot 2 the sword
    // type, so "d" from an empty hand reaches the pistol first. The only tool, type 21, is the one
    // the level data names 密码纸.
    s.weaponSlots[1] = s.content().weaponTypes[2];
    s.weaponSlots[2] = s.content().weaponTypes[4];
    s.supplySlots[1] = s.content().supplyTypes[1];
    s.supplySlots[2] = s.content().supplyTypes[2];
    s.armorSlots[1] = s.content().armorTypes[1];
    s.toolSlots[1] = s.content().toolTypes[21];
}

}  // namespace

TEST(Status, ReadsTheCharacterAndMarksPoison) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    h.character(U'a');
    // A fresh start reads level 1, 100 of 100 hit points, 0 of 40 experience, load 0 of 100 and
    // speed 0. With no poison the line ends at the last semicolon.
    EXPECT_EQ(h.messageLine(), "A:等级:1;体力100/100;经验值:0/40;负重:0/100;速度0;");

    h.s.level = 7;
    h.s.hitPoints = -3;
    h.s.maxHitPoints = 160;
    h.s.experience = 12;
    h.s.experienceToNext = 640;
    h.s.load = 37;
    h.s.maxLoad = 130;
    h.s.speed = 3;
    // Negative hit points are printed as they stand ("-3"). Poison 1 adds 中毒 after the final
    // semicolon.
    h.s.poison = 1;
    h.character(U'a');
    EXPECT_EQ(h.messageLine(), "A:等级:7;体力-3/160;经验值:12/640;负重:37/130;速度3;中毒");
    // Each "a" plays one "check", so two presses give two.
    EXPECT_EQ(h.sounds(), (Lines{"check", "check"}));
}

TEST(Categories, CycleForwardAndBackwardSayingWhatIsMissing) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    // From no category, "s" steps through categories 1 to 4 and then wraps back to 1. Because
    // nothing is carried, each step names what is missing instead of an item, and each plays
    // "convert".
    for (int i = 0; i < 5; ++i) h.character(U's');
    EXPECT_EQ(h.messages(), (Lines{"没有武器", "没有补给品", "没有甲胄", "没有工具", "没有武器"}));
    EXPECT_EQ(h.sounds(), Lines(5, "convert"));

    // Category 0 again, so "w" starts at tools (4) and runs backward 3, 2, 1, then wraps to 4. The
    // final selectedCategory of 4 proves the wrap.
    h.s.selectedCategory = 0;
    h.clear();
    for (int i = 0; i < 5; ++i) h.character(U'w');
    EXPECT_EQ(h.messages(), (Lines{"没有工具", "没有甲胄", "没有补给品", "没有武器", "没有工具"}));
    EXPECT_EQ(h.s.selectedCategory, 4);
}

TEST(Categories, AnnounceTheItemInHandOfTheNewCategory) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    GameState& s = h.s;
    s.currentWeapon = s.content().weaponTypes[2];
    // The announcement shows this ammo count, 37, not the type's own count.
    s.currentWeapon.ammo = 37;
    s.currentSupply = s.content().supplyTypes[6];
    s.currentArmor = s.content().armorTypes[1];
    s.currentTool = s.content().toolTypes[21];
    // Four "s" presses from no category visit weapons, supplies, armour and tools in that order.
    // Each names the current item even though every slot list is empty.
    for (int i = 0; i < 4; ++i) h.character(U's');
    // Only the category announcement gives a supply's description.
    EXPECT_EQ(h.messages(), (Lines{"手枪：弹药37", "改造装置：可以改造某兵器使之升级", "皮甲", "密码纸"}));
}

TEST(ItemsInHand, StepThroughTheCarriedWeaponsAndStopAtTheEnds) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    carryOneOfEach(h.s);
    // This "s" selects weapons, and clear() drops its announcement, so only the "d" and "e"
    // presses are counted below.
    h.character(U's');
    h.clear();

    // From slot 0, "d" moves to slot 1 and copies that slot into currentWeapon.
    h.character(U'd');
    EXPECT_EQ(h.s.weaponSlot, 1);
    EXPECT_EQ(h.s.currentWeapon, h.s.weaponSlots[1]);
    h.character(U'd');
    h.character(U'd');  // past the last carried weapon: stays, says it again
    EXPECT_EQ(h.s.weaponSlot, 2);
    h.character(U'e');
    h.character(U'e');  // the first slot is in hand: nothing is said
    EXPECT_EQ(h.s.weaponSlot, 1);
    EXPECT_EQ(h.s.currentWeapon, h.s.content().weaponTypes[2]);
    // Five presses give four sounds. Going past the last weapon repeats the name with no sound,
    // while "e" at slot 1 plays "nochange" with no message.
    EXPECT_EQ(h.sounds(), (Lines{"change", "change", "change", "nochange"}));
    EXPECT_EQ(h.messages(), (Lines{"手枪：弹药100", "配剑：弹药0", "配剑：弹药0", "手枪：弹药100"}));
}

TEST(ItemsInHand, SuppliesArmourAndToolsAreNamedAlone) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    carryOneOfEach(h.s);
    // Supplies: "d", "d", "e" walks to slot 1, then slot 2, then back to slot 1. That gives the
    // first three messages.
    h.s.selectedCategory = 2;
    h.character(U'd');
    h.character(U'd');
    h.character(U'e');
    h.s.selectedCategory = 3;
    // Taking armour in hand gives two messages, its name and then 穿上了皮甲.
    h.character(U'd');
    h.s.selectedCategory = 4;
    h.character(U'd');
    // Unlike weapons, these names carry no ammo suffix.
    EXPECT_EQ(h.messages(), (Lines{"恢复剂-I", "A型弹夹", "恢复剂-I", "皮甲", "穿上了皮甲", "密码纸"}));
    EXPECT_EQ(h.s.supplySlot, 1);
    EXPECT_EQ(h.s.currentSupply, h.s.supplySlots[1]);
    EXPECT_EQ(h.s.currentArmor, h.s.armorSlots[1]);
    EXPECT_EQ(h.s.currentTool, h.s.toolSlots[1]);
}

TEST(ItemsInHand, FullListStopsAtItsLastSlot) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    // All 20 tool slots are filled. The first "d" from 19 reaches 20 and plays "change". The
    // second stays at 20, silent, and repeats the name.
    for (int i = 1; i <= 20; ++i) h.s.toolSlots[i] = h.s.content().toolTypes[i];
    h.s.selectedCategory = 4;
    h.s.toolSlot = 19;
    h.s.currentTool = h.s.toolSlots[19];
    h.character(U'd');
    h.character(U'd');
    EXPECT_EQ(h.s.toolSlot, 20);
    EXPECT_EQ(h.sounds(), Lines{"change"});
    EXPECT_EQ(h.messages(), (Lines{"金色磁卡", "金色磁卡"}));
}

TEST(ItemsInHand, NothingHappensWithoutACategoryOrWithEmptyLists) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    carryOneOfEach(h.s);
    // startInArea leaves no category chosen, so "d" and "e" only play "nochange": no message, and
    // weaponSlot stays 0.
    h.character(U'd');
    h.character(U'e');
    EXPECT_EQ(h.sounds(), (Lines{"nochange", "nochange"}));
    EXPECT_TRUE(h.messages().empty());
    EXPECT_EQ(h.s.weaponSlot, 0);

    // With nothing of a kind carried, "d" says so as "s" does.
    Harness empty;
    empty.startInArea(5, 5, 1, 1);
    // For each category whose list is empty, "d" gives the same message "s" would and plays no
    // sound.
    for (int category = 1; category <= 4; ++category) {
        empty.s.selectedCategory = category;
        empty.character(U'd');
    }
    EXPECT_EQ(empty.messages(), (Lines{"没有武器", "没有补给品", "没有甲胄", "没有工具"}));
    EXPECT_TRUE(empty.sounds().empty());
}

TEST(Describe, WritesEachKindWithPlainNumbers) {
    struct Case {
        int category;
        int type;
        int grade;
        std::string expected;
    };
    // Weapon grades print one higher (grade 0 as -1, grade 4 as -5). The expected experience to
    // upgrade fits 100 × (grade + 2)²: 400, 900, 2500, 3600. The dagger has an empty ammo type
    // ("弹型;"). Descriptions follow the last field with no separator, and the tools end in a bare
    // colon.
    const Case cases[] = {
        {1, 2, 0, "手枪-1:弹药100;弹型A;攻击力10;射程3;忙碌0.3秒;重量10;升级所需经验值:400;"},
        {1, 2, 4, "手枪-5:弹药100;弹型A;攻击力18;射程4;忙碌0.18秒;重量10;升级所需经验值:3600;"},
        {1, 9, 1, "轻步枪-2:弹药80;弹型E;攻击力18;射程5;忙碌0.243秒;重量11;升级所需经验值:900;"},
        {1, 6, 0, "杀虫剂-1:弹药100;弹型C;攻击力5;射程2;忙碌0.3秒;重量8;升级所需经验值:400;可以用来攻击各种寄生昆虫"},
        {1, 1, 3, "匕首-4:弹药0;弹型;攻击力8;射程1;忙碌0.175秒;重量5;升级所需经验值:2500;"},
        {2, 2, 0, "A型弹夹;弹型A;弹药数100;重量2"},
        {2, 6, 0, "改造装置;重量20可以改造某兵器使之升级"},
        {2, 1, 0, "恢复剂-I;恢复体力50;重量2"},
        {3, 1, 0, "皮甲;防御力5;重量5;"},
        {4, 21, 0, "密码纸:纸上写着一串数字:"},
        {4, 1, 0, "小钥匙:"},
    };
    Harness h;
    GameState& s = h.s;
    for (const Case& c : cases) {
        // Restarting each case on the same harness leaves each case only its own message and one
        // "check".
        h.startInArea(5, 5, 1, 1);
        s.selectedCategory = c.category;
        switch (c.category) {
            case 1:
                s.currentWeapon = s.content().weaponTypes[c.type];
                // Only weapons take a grade; the other kinds are used as their type stands.
                s.currentWeapon.grade = c.grade;
                break;
            case 2: s.currentSupply = s.content().supplyTypes[c.type]; break;
            case 3: s.currentArmor = s.content().armorTypes[c.type]; break;
            default: s.currentTool = s.content().toolTypes[c.type]; break;
        }
        h.character(U'q');
        EXPECT_EQ(h.messageLine(), c.expected);
        EXPECT_EQ(h.sounds(), Lines{"check"});
    }
}

TEST(Describe, SaysAnEmptyLineWhenNothingOfTheCategoryIsInHand) {
    Harness h;
    h.startInArea(5, 5, 1, 1);
    h.s.currentWeapon = h.s.content().weaponTypes[2];
    // With no category, "q" still plays "check": an empty line, then the hint to choose with s or
    // w.
    h.character(U'q');  // no category chosen yet
    h.s.selectedCategory = 2;
    // Supplies with nothing in hand: an empty line, then 身上没有补给品.
    h.character(U'q');
    // The empty line is followed by what is missing.
    EXPECT_EQ(h.messages(), (Lines{"", "还没有选物品类别，按s或w选一类。", "", "身上没有补给品。"}));
    EXPECT_EQ(h.sounds(), (Lines{"check", "check"}));
}
