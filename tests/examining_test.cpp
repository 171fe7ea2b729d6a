// Enter, Ctrl+Enter and "z": opening the cell, taking items into the
// inventory, passwords, and the two spoken reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "exploration/examining.h"
#include "platform/platform.h"
#include "tests/harness.h"

using namespace vaskelith;
using namespace vaskelith::testing;

using Lines = std::vector<std::string>;

namespace {
// Fixed prefix of the password paper's description; the untouched table row must equal it alone,
// while a taken paper must read it followed by the drawn number.
const std::string kPaperText = "纸上写着一串数字:";

// The password paper's row, reset as a new game fills it.
std::string paperDescription(Harness& h) { return h.s.content().toolTypes[21].description; }
}  // namespace

// The cell's four fields are set in tool, armor, supply, weapon order, yet the sounds and messages
// come out weapon, supply, armor, tool, so the take order is fixed by kind and not by how the cell
// was filled.
TEST(Examining, TakesEveryItemInKindOrderWithItsOwnSoundAndRecord) {
    Harness h;
    AreaRecord& a = h.startInArea(5, 5, 2, 3);
    MapCell& c = a.cell(2, 3);
    c.toolType = 1;
    c.armorType = 2;
    c.supplyType = 3;
    c.weaponType = 2;
    // Starting load of 10, so the expected sum below separates the starting value from the weights
    // added.
    h.s.load = 10;

    h.key(kKeyEnter);

    EXPECT_EQ(h.sounds(), (Lines{"gun", "getthing", "getarmor", "key"}));
    EXPECT_EQ(h.messages(), (Lines{"A得到了手枪", "A得到了一份恢复剂-II", "A得到了一份铁甲",
                                   "铁甲还没有穿上：按s选到甲胄，再按d穿上。", "A得到了小钥匙"}));
    EXPECT_EQ(h.s.weaponSlots[1], h.s.content().weaponTypes[2]);
    EXPECT_EQ(h.s.supplySlots[1], h.s.content().supplyTypes[3]);
    EXPECT_EQ(h.s.armorSlots[1], h.s.content().armorTypes[2]);
    EXPECT_EQ(h.s.toolSlots[1], h.s.content().toolTypes[1]);
    // Three weights are added to the 10, one each for the weapon, supply and armor; the tool adds
    // nothing.
    EXPECT_EQ(h.s.load, 10 + 10 + 3 + 12) << "tools weigh nothing";
    EXPECT_EQ(c.weaponType + c.supplyType + c.armorType + c.toolType, 0);
    // The change log is indexed from 1, and each take writes one record in take order: area 1, the
    // kind of take, then the cell's coordinates 2 and 3.
    const int kinds[] = {kWeaponTaken, kSupplyTaken, kArmorTaken, kToolTaken};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(h.s.changeLog[i], (ChangeRecord{1, kinds[i - 1], 2, 3, 0})) << "record " << i;
    // A default record at entry 5 shows that exactly four records were written for four items.
    EXPECT_EQ(h.s.changeLog[5], ChangeRecord{});
    EXPECT_EQ(h.s.playerBusy, 0);
    EXPECT_TRUE(h.said("timer").empty()) << "examining costs no time";
}

// Slots 1 and 3 are filled first, so the new weapon must skip slot 1 and land in slot 2, the first
// empty one, rather than after the last used slot.
TEST(Examining, TakenItemGoesToTheFirstFreeSlotAsACopyOfItsType) {
    Harness h;
    AreaRecord& a = h.startInArea(3, 3, 1, 1);
    h.s.weaponSlots[1] = h.s.content().weaponTypes[1];
    h.s.weaponSlots[3] = h.s.content().weaponTypes[4];
    a.cell(1, 1).weaponType = 3;
    h.key(kKeyEnter);
    EXPECT_EQ(h.s.weaponSlots[2], h.s.content().weaponTypes[3]);
    // Changing the per-type round count after the take must leave the slot's ammo at 50, so a
    // later edit to the type cannot reach what the slot already holds.
    h.s.weaponTypeRounds[3] = 1;
    EXPECT_EQ(h.s.weaponSlots[2].ammo, 50) << "the slot owns its copy";
}

// Each case is run twice, with instant information on and off; the sounds stay the same either
// way, and only the messages disappear when it is off.
TEST(Examining, ClosedOrEmptyCellsAnswerWithoutTaking) {
    struct Case {
        const char* what;
        std::function<void(AreaRecord&)> build;
        Lines sounds;
        Lines messages;
    };
    // An empty locked drawer answers "cant" like plain floor, while the same locked drawer holding
    // a key answers "lock2" with a message, so the lock is only reported when there is something
    // behind it.
    const Case cases[] = {
        {"plain floor", [](AreaRecord&) {}, {"cant"}, {}},
        {"locked drawer holding a key",
         [](AreaRecord& a) {
             a.cell(2, 2).containerName = "抽屉";
             a.cell(2, 2).lockNumber = 3;
             a.cell(2, 2).toolType = 1;
         },
         {"lock2"},
         {"无法打开容器！"}},
        {"locked empty drawer",
         [](AreaRecord& a) {
             a.cell(2, 2).containerName = "抽屉";
             a.cell(2, 2).lockNumber = 3;
         },
         {"cant"},
         {}},
        {"container whose switch is off",
         [](AreaRecord& a) {
             // Switch 1 is named but never turned on, so the container counts as shut just as a
             // locked one does.
             a.cell(2, 2).requiredSwitch = 1;
             a.switches[1].name = "按钮";
             a.cell(2, 2).supplyType = 1;
         },
         {"lock2"},
         {"无法打开容器！"}},
    };
    for (const Case& c : cases) {
        for (int off = 0; off <= 1; ++off) {
            Harness h;
            AreaRecord& a = h.startInArea(3, 3, 2, 2);
            c.build(a);
            h.prefs.instantInfoOff = off;
            h.key(kKeyEnter);
            EXPECT_EQ(h.sounds(), c.sounds) << c.what;
            EXPECT_EQ(h.messages(), off ? Lines{} : c.messages) << c.what << " instant info off " << off;
            // No refusal, whether locked, shut or empty, writes a change record.
            EXPECT_EQ(h.s.changeLog[1], ChangeRecord{}) << c.what;
        }
    }
}

TEST(Examining, ContainerOpensOnceItsSwitchIsOn) {
    Harness h;
    AreaRecord& a = h.startInArea(3, 3, 2, 2);
    // Switch 2 is turned on before Enter, so the same kind of guarded container now opens and
    // yields its supply.
    a.cell(2, 2).requiredSwitch = 2;
    a.switches[2].name = "开关";
    a.switches[2].on = 1;
    a.cell(2, 2).supplyType = 1;
    h.key(kKeyEnter);
    EXPECT_EQ(h.sounds(), Lines{"getthing"});
    EXPECT_EQ(h.s.supplySlots[1].name, "恢复剂-I");
}

TEST(Examining, LoadMayReachTheLimitButNotPassIt) {
    struct Case {
        int load;
        bool taken;
    };
    // With a weight 5 dagger, 95 reaches exactly 100 and is taken, while 96 would reach 101 and is
    // refused, so the limit is inclusive; 0 covers an empty pack.
    for (const Case c : {Case{95, true}, Case{96, false}, Case{0, true}}) {
        Harness h;
        AreaRecord& a = h.startInArea(3, 3, 1, 1);
        a.cell(1, 1).weaponType = 1;  // a dagger of weight 5
        h.s.load = c.load;
        h.key(kKeyEnter);
        if (c.taken) {
            EXPECT_EQ(h.s.load, c.load + 5);
            EXPECT_EQ(h.sounds(), Lines{"sword"});
            EXPECT_EQ(a.cell(1, 1).weaponType, 0);
        } else {
            EXPECT_EQ(h.s.load, c.load);
            EXPECT_EQ(h.sounds(), Lines{"cant"});
            EXPECT_EQ(h.messages(), Lines{"A已经拿不动这样东西了。"});
            EXPECT_EQ(a.cell(1, 1).weaponType, 1);
            // On refusal the cell keeps the dagger and the weapon slot stays unnamed.
            EXPECT_TRUE(h.s.weaponSlots[1].name.empty());
            EXPECT_EQ(h.s.changeLog[1], ChangeRecord{});
        }
    }
}

TEST(Examining, FullSlotsRefuseOnlyTheirKindAndTheRestIsTaken) {
    struct Case {
        int kind;
        const char* message;
    };
    // The order of these cases matches the kind constants, because the expected sound and message
    // for each case are found at index kind - 1.
    const Case cases[] = {{kWeaponItem, "兵器栏已满，不能再拿了。"},
                          {kSupplyItem, "补给栏已满，不能再拿了。"},
                          {kArmorItem, "甲胄栏已满，不能再拿了。"},
                          {kToolItem, "工具栏已满，不能再拿了。"}};
    for (const Case& c : cases) {
        Harness h;
        AreaRecord& a = h.startInArea(3, 3, 1, 1);
        GameState& s = h.s;
        // Here a slot counts as occupied when its name is non-empty; only the kind under test is
        // filled, and every other kind's slots are emptied so those items can be taken.
        for (auto& w : s.weaponSlots) w.name = c.kind == kWeaponItem ? "满" : "";
        for (auto& u : s.supplySlots) u.name = c.kind == kSupplyItem ? "满" : "";
        for (auto& r : s.armorSlots) r.name = c.kind == kArmorItem ? "满" : "";
        for (auto& t : s.toolSlots) t.name = c.kind == kToolItem ? "满" : "";
        MapCell& cell = a.cell(1, 1);
        cell.weaponType = 1;
        cell.supplyType = 1;
        cell.armorType = 1;
        cell.toolType = 1;

        h.key(kKeyEnter);

        const Lines all = {"sword", "getthing", "getarmor", "key"};
        Lines expected = all;
        // Only the refused kind's sound turns into "cant"; the other three keep their own sounds,
        // and Enter adds no sound of its own at the end.
        expected[static_cast<std::size_t>(c.kind - 1)] = "cant";
        EXPECT_EQ(h.sounds(), expected) << "no lock2 or cant of Enter's own after a failed take";
        Lines messages = h.messages();
        // Armour taken is followed by a note that it is not worn yet.
        const auto notes = std::erase_if(messages, [](const std::string& m) { return m.ends_with("再按d穿上。"); });
        EXPECT_EQ(notes, c.kind == kArmorItem ? 0u : 1u);
        // Once the note is removed, four messages remain in kind order: three items taken and one
        // full-slot refusal, in the refused kind's position.
        ASSERT_EQ(messages.size(), 4u);
        EXPECT_EQ(messages[static_cast<std::size_t>(c.kind - 1)], c.message);
        const int left[] = {cell.weaponType, cell.supplyType, cell.armorType, cell.toolType};
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(left[k - 1], k == c.kind ? 1 : 0) << "kind " << c.kind;
        // Only three records are written, and none of them is of the refused kind; entry 4 being
        // empty confirms the count.
        for (int i = 1; i <= 3; ++i) EXPECT_NE(s.changeLog[i].changeKind, c.kind);
        EXPECT_EQ(s.changeLog[4], ChangeRecord{}) << "a refused take writes nothing";
    }
}

TEST(Examining, InstantInformationOffTakesSilently) {
    Harness h;
    AreaRecord& a = h.startInArea(3, 3, 1, 1);
    a.cell(1, 1).armorType = 1;
    // With instant information off, the armor is still taken and its sound still plays; only the
    // messages are dropped.
    h.prefs.instantInfoOff = 1;
    h.key(kKeyEnter);
    EXPECT_EQ(h.sounds(), Lines{"getarmor"});
    EXPECT_TRUE(h.messages().empty());
    EXPECT_EQ(h.s.armorSlots[1].name, "皮甲");
}

TEST(Passwords, ContainerAsksAtEveryEnterAndOpensOnlyForTheRightText) {
    Harness h;
    AreaRecord& a = h.startInArea(3, 3, 2, 2);
    MapCell& box = a.cell(2, 2);
    box.containerName = "保险箱";
    box.passwordNumber = 1;
    box.weaponType = 1;
    box.supplyType = 1;

    // Before the paper is found, the password reads "0".
    for (const char* wrong : {"1234", "cancel", "", " 0"}) {
        h.clear();
        h.answer(wrong);
        h.key(kKeyEnter);
        EXPECT_EQ(h.sounds(), Lines{"lock2"}) << wrong;
        EXPECT_EQ(h.messageLine(), "无法打开容器！") << wrong;
    }
    h.clear();
    h.answer("0");
    h.key(kKeyEnter);
    // Each prompt is logged together with the answer given to it.
    EXPECT_EQ(h.said("input"), Lines{"请输入密码 -> 0"});
    EXPECT_EQ(h.sounds(), (Lines{"sword", "getthing"}));

    // Emptied, it still asks, then finds nothing.
    h.clear();
    h.answer("0");
    h.key(kKeyEnter);
    // An emptied container still prompts exactly once before it reports nothing to take.
    EXPECT_EQ(h.said("input").size(), 1u);
    EXPECT_EQ(h.sounds(), Lines{"cant"});

    // Once drawn, the old "0" no longer opens it.
    box.toolType = 21;
    h.s.passwords[1] = 4321;
    h.clear();
    h.answer("0");
    h.key(kKeyEnter);
    EXPECT_EQ(h.sounds(), Lines{"lock2"});
    h.clear();
    h.answer("4321");
    h.key(kKeyEnter);
    // The "paper" sound confirms that the box opened and its paper was taken.
    EXPECT_EQ(h.sounds(), Lines{"paper"});
}

TEST(Passwords, AnExitNeverAsksOnEnter) {
    Harness h;
    AreaRecord& a = h.startInArea(3, 3, 2, 2);
    a.cell(2, 2).kind = kPassage;
    a.cell(2, 2).objectName = "门";
    a.cell(2, 2).passwordNumber = 1;
    // An exit cell still gives up its item to Enter without a prompt; its password is only asked
    // when the exit is passed with Shift+Enter.
    a.cell(2, 2).toolType = 1;
    h.answer("0");
    h.key(kKeyEnter);
    EXPECT_TRUE(h.said("input").empty());
    EXPECT_EQ(h.sounds(), Lines{"key"});
}

// The draw happens when the paper is first picked up, even though the full tool slots refuse the
// take itself; only passwords[1] changes, and passwords[2] is left alone.
TEST(Passwords, DrawnOnceOnTheFirstPickUpEvenWithFullToolSlots) {
    Harness h;
    AreaRecord& a = h.startInArea(3, 3, 1, 1);
    for (auto& t : h.s.toolSlots) t.name = "满";
    a.cell(1, 1).toolType = 21;

    h.key(kKeyEnter);
    const int drawn = h.s.passwords[1];
    EXPECT_GE(drawn, 1000);
    EXPECT_LE(drawn, 9999);
    // The table row keeps its bare prefix; the number is attached only to the copy placed in a
    // slot.
    EXPECT_EQ(paperDescription(h), kPaperText) << "the number is the chapter's, never the table's";
    EXPECT_EQ(a.cell(1, 1).toolType, 21) << "the paper stays where it lies";
    EXPECT_EQ(h.sounds(), Lines{"cant"});
    EXPECT_EQ(h.s.passwords[2], 0);

    // Freeing slot 5 lets the second Enter take the paper; because passwords[1] is already
    // nonzero, it is not drawn again.
    h.s.toolSlots[5] = h.s.blankTool;
    h.key(kKeyEnter);
    EXPECT_EQ(h.s.passwords[1], drawn) << "a drawn password stays for the chapter";
    EXPECT_EQ(h.s.toolSlots[5].name, "密码纸");
    EXPECT_EQ(h.s.toolSlots[5].description, kPaperText + std::to_string(drawn));
}

TEST(Passwords, APaperPickedUpAfterALoadShowsTheDrawnNumber) {
    Harness h;
    AreaRecord& a = h.startInArea(3, 3, 1, 1);
    // A load restores the drawn number but refills the tool table afresh.
    h.s.passwords[1] = 4321;
    a.cell(1, 1).toolType = 21;
    h.key(kKeyEnter);
    EXPECT_EQ(h.s.passwords[1], 4321);
    EXPECT_EQ(h.s.toolSlots[1].description, kPaperText + std::string("4321"));
}

TEST(Passwords, TheCardRevealsTheSecondPassword) {
    Harness h;
    AreaRecord& a = h.startInArea(3, 3, 1, 1);
    // Row 22 is the card: taking it fills passwords[2] and leaves passwords[1] at 0, with its own
    // prefix and sound.
    a.cell(1, 1).toolType = 22;
    h.key(kKeyEnter);
    EXPECT_EQ(h.s.passwords[1], 0);
    EXPECT_GE(h.s.passwords[2], 1000);
    EXPECT_EQ(h.s.toolSlots[1].description, "卡片上印着一串数字:" + std::to_string(h.s.passwords[2]));
    EXPECT_EQ(h.sounds(), Lines{"card"});
}

TEST(Passwords, ALaterChapterShowsOnlyItsOwnNumberAndDrawsStayFourDigits) {
    Harness h;
    AreaRecord& a = h.startInArea(3, 3, 1, 1);
    std::vector<int> seen;
    // Each round is a new chapter in one continuous run: the passwords are
    // cleared, and the paper picked up shows only the new number.
    for (int chapter = 0; chapter < 200; ++chapter) {
        // Clearing every password starts a new chapter, so each takeItem call below has to draw
        // again.
        h.s.passwords.fill(0);
        h.s.toolSlots[1] = h.s.blankTool;
        a.cell(1, 1).toolType = 21;
        // takeItem is called directly with the kind, the row and the sound name, which skips the
        // Enter handling and the cell.
        takeItem(h.game, kToolItem, 21, "paper");
        const int drawn = h.s.passwords[1];
        ASSERT_GE(drawn, 1000);
        ASSERT_LE(drawn, 9999);
        ASSERT_EQ(h.s.toolSlots[1].description, kPaperText + std::to_string(drawn));
        seen.push_back(drawn);
    }
    std::sort(seen.begin(), seen.end());
    // After sorting, std::unique counts the distinct draws; more than 150 distinct values out of
    // 200 shows the number is not fixed.
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 150) << "draws are spread, not fixed";
}

TEST(ListArea, CountsExitsItemsAndSwitchesOfTheWholeArea) {
    Harness h;
    AreaRecord& a = h.startInArea(6, 6, 1, 1);
    // Instant information is off, yet the report below is still shown, so Ctrl+Enter speaks
    // regardless of that setting.
    h.prefs.instantInfoOff = 1;
    h.key(kKeyEnter, kCtrl);
    EXPECT_EQ(h.messageLine(), "这里有:");
    EXPECT_EQ(h.sounds(), Lines{"check"});

    // Both passages count as exits, including the locked one, and the weapon and tool on one cell
    // count as two items.
    a.cell(1, 6).kind = kPassage;
    a.cell(6, 6).kind = kPassage;
    a.cell(6, 6).lockNumber = 2;
    a.cell(3, 3).weaponType = 1;
    a.cell(3, 3).toolType = 4;
    a.cell(5, 2).switchNumber = 1;
    h.key(kKeyEnter, kCtrl);
    EXPECT_EQ(h.messageLine(), "这里有:2个出口;2样物品;1个开关;");

    // Items inside containers and on bodies count too.
    a.cell(6, 1).containerName = "尸体";
    a.cell(6, 1).armorType = 1;
    a.cell(6, 1).supplyType = 1;
    // With both passages turned back into open floor, the exits part is left out of the report
    // entirely instead of being given as zero.
    a.cell(1, 6).kind = CellKind::Open;
    a.cell(6, 6).kind = CellKind::Open;
    h.key(kKeyEnter, kCtrl);
    // The armor and supply inside the body raise the item count from 2 to 4.
    EXPECT_EQ(h.messageLine(), "这里有:4样物品;1个开关;");
}

// The coordinates come from the player's position at 3,5; after any object name, the items are
// listed weapon, armor, supply, tool, which is not the order they are taken in, followed by the
// hazard and then the switch name.
TEST(DescribeCell, TellsPlaceAndWhatIsVisibleInOrder) {
    struct Case {
        const char* what;
        std::function<void(AreaRecord&)> build;
        const char* expected;
    };
    const Case cases[] = {
        {"nothing here", [](AreaRecord&) {}, "走廊：X3；Y5；"},
        {"a dagger on the floor", [](AreaRecord& a) { a.cell(3, 5).weaponType = 1; }, "走廊：X3；Y5；这里有匕首;"},
        {"name, items, hazard and switch in their order",
         [](AreaRecord& a) {
             MapCell& c = a.cell(3, 5);
             c.objectName = "台阶";
             c.toolType = 2;
             c.supplyType = 1;
             c.armorType = 1;
             c.weaponType = 2;
             c.hazardType = 2;
             c.switchNumber = 1;
             a.switches[1].name = "按钮";
         },
         "走廊：X3；Y5；这里有台阶;手枪;皮甲;恢复剂-I;仓库钥匙;电箱;按钮;"},
        {"a body shows its name, not its loot",
         [](AreaRecord& a) {
             MapCell& c = a.cell(3, 5);
             c.objectName = "哨兵的尸体";
             // A cell with a containerName shows only its object name, so the weapon and tool
             // inside are not revealed.
             c.containerName = "尸体";
             c.weaponType = 2;
             c.toolType = 1;
         },
         "走廊：X3；Y5；这里有哨兵的尸体;"},
    };
    for (const Case& c : cases) {
        Harness h;
        AreaRecord& a = h.startInArea(6, 6, 3, 5);
        c.build(a);
        // With instant information off, "z" still reports and still plays "check".
        h.prefs.instantInfoOff = 1;
        h.character(U'z');
        EXPECT_EQ(h.messages(), Lines{c.expected}) << c.what;
        EXPECT_EQ(h.sounds(), Lines{"check"}) << c.what;
    }
}
