/*
 * Writes the built-in trap, tool and switch types into a Content's tables, taking names and
 * descriptions from the given catalogue. Only the tool fill numbers every slot, through keyNumber.
 * Only the switch fill touches slots that no row names, giving each slot its countdown. The two
 * password items are the only tools with a nonzero password slot.
 */
#include "types/type_tables.h"

#include <optional>

#include "world/content.h"

namespace vaskelith {

namespace {
// In the trap rows, the first four have period 0, the blade has 3 and the hidden arrows have 2;
// damage runs from 20 to 300.
struct TrapRow {
    int row;
    Text name;
    int period;
    int damage;
    const char* sound;
};

const TrapRow kTrapRows[] = {
    {1, Text::HazardFirePit, 0, 20, "fire"},  {2, Text::HazardElectricBox, 0, 40, "electric"},
    {3, Text::HazardAcidPool, 0, 80, "acid"}, {4, Text::HazardWhirlpool, 0, 100, "whirlpool"},
    {5, Text::HazardBlade, 3, 200, "blade"},  {6, Text::HazardHiddenArrows, 2, 300, "arrows"},
};

struct ToolRow {
    int row;
    Text name;
    const char* sound;
    int passwordSlot;
    std::optional<Text> description;
};

const ToolRow kToolRows[] = {
    {1, Text::ToolSmallKey, "key", 0, {}},
    {2, Text::ToolStoreKey, "key", 0, {}},
    {3, Text::ToolDoorKey, "key", 0, {}},
    {4, Text::ToolIronKey, "key", 0, {}},
    {5, Text::ToolMetalCard, "card", 0, {}},
    {6, Text::ToolCopperKey, "key", 0, {}},
    {7, Text::ToolSilverKey, "key", 0, {}},
    {8, Text::ToolGoldKey, "key", 0, {}},
    {9, Text::ToolRedKey, "key", 0, {}},
    {10, Text::ToolYellowKey, "key", 0, {}},
    {11, Text::ToolBlueKey, "key", 0, {}},
    {12, Text::ToolGreenKey, "key", 0, {}},
    {13, Text::ToolBlackKey, "key", 0, {}},
    {14, Text::ToolWhiteKey, "key", 0, {}},
    {15, Text::ToolRedCard, "card", 0, {}},
    {16, Text::ToolYellowCard, "card", 0, {}},
    {17, Text::ToolBlueCard, "card", 0, {}},
    {18, Text::ToolGreenCard, "card", 0, {}},
    {19, Text::ToolSilverCard, "card", 0, {}},
    {20, Text::ToolGoldCard, "card", 0, {}},
    {21, Text::ToolPasswordPaper, "paper", 1, Text::ToolPasswordPaperAbout},
    {22, Text::ToolPasswordCard, "card", 2, Text::ToolPasswordCardAbout},
};

struct SwitchRow {
    int row;
    Text name;
    int onTicks;
    const char* sound;
};

const SwitchRow kSwitchRows[] = {
    {1, Text::SwitchButton, 20, "button"},
    {2, Text::SwitchLever, 40, "click"},
};
}  // namespace

void fillTrapTypes(Content& c, const Texts& texts) {
    for (const TrapRow& r : kTrapRows) {
        TrapRecord& t = c.trapTypes[r.row];
        t.name = texts[r.name];
        t.period = r.period;
        t.damage = r.damage;
        t.sound = r.sound;
    }
}

void fillToolTypes(Content& c, const Texts& texts) {
    // keyNumber equals the slot index for all 100 tool types, so tool 5, the metal card, has key
    // number 5.
    for (int i = 1; i <= c.toolTypes.size(); ++i) c.toolTypes[i].keyNumber = i;
    for (const ToolRow& r : kToolRows) {
        ToolRecord& t = c.toolTypes[r.row];
        t.name = texts[r.name];
        // Writing the description afresh drops any password digits a
        // previous game appended to it.
        t.description = r.description ? texts[*r.description] : "";
        // 1 for the password paper, 2 for the password card, and 0 for every other tool.
        t.passwordSlot = r.passwordSlot;
        t.sound = r.sound;
    }
}

void fillSwitchTypes(Content& c, const Texts& texts) {
    for (const SwitchRow& r : kSwitchRows) {
        SwitchRecord& w = c.switchTypes[r.row];
        w.name = texts[r.name];
        w.onTicks = r.onTicks;
        w.sound = r.sound;
    }
    // Runs after the rows, so each listed switch starts its countdown at its onTicks, for example
    // 20 for the button and 40 for the lever. Unlisted slots get whatever onTicks they already
    // hold.
    for (SwitchRecord& w : c.switchTypes) w.countdown = w.onTicks;
}

}  // namespace vaskelith
