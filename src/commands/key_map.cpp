#include "commands/key_map.h"

#include "combat/attack.h"
#include "combat/inventory.h"
#include "combat/supplies.h"
#include "commands/volume_keys.h"
#include "exploration/dropping.h"
#include "exploration/examining.h"
#include "exploration/exits.h"
#include "exploration/looking.h"
#include "movement/jumping.h"
#include "movement/walking.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "sound/sound.h"

namespace vaskelith {

namespace {
template <int dx, int dy>
void walk(Game& g) {
    walkTo(g, g.s.playerX + dx, g.s.playerY + dy);
}

template <int dx, int dy>
void jump(Game& g) {
    jumpCommand(g, dx, dy);
}

template <Direction direction>
void look(Game& g) {
    lookAlong(g, direction);
}

// North is Y+1: Up walks, looks and jumps north.
const KeyAction kKeyActions[] = {
    {kKeyUp, kNoModifier, KeyGuard::Idle, walk<0, 1>},
    {kKeyDown, kNoModifier, KeyGuard::Idle, walk<0, -1>},
    {kKeyLeft, kNoModifier, KeyGuard::Idle, walk<-1, 0>},
    {kKeyRight, kNoModifier, KeyGuard::Idle, walk<1, 0>},
    {kKeySpace, kNoModifier, KeyGuard::WeaponInHand, playerAttack},
    {kKeyEnter, kNoModifier, KeyGuard::None, examineCell},
    {kKeyDelete, kNoModifier, KeyGuard::None, dropItem},
    {kKeyUp, kCtrl, KeyGuard::None, look<Direction::North>},
    {kKeyDown, kCtrl, KeyGuard::None, look<Direction::South>},
    {kKeyLeft, kCtrl, KeyGuard::None, look<Direction::West>},
    {kKeyRight, kCtrl, KeyGuard::None, look<Direction::East>},
    {kKeyEnter, kCtrl, KeyGuard::None, listArea},
    {kKeyEnter, kShift, KeyGuard::None, useCell},
    {kKeyUp, kShift, KeyGuard::None, jump<0, 1>},
    {kKeyDown, kShift, KeyGuard::None, jump<0, -1>},
    {kKeyLeft, kShift, KeyGuard::None, jump<-1, 0>},
    {kKeyRight, kShift, KeyGuard::None, jump<1, 0>},
    // Keys the game's other commands leave free, in pairs: down, then up.
    {kKeyF5, kNoModifier, KeyGuard::None, musicVolumeDown},
    {kKeyF6, kNoModifier, KeyGuard::None, musicVolumeUp},
    {kKeyF7, kNoModifier, KeyGuard::None, effectsVolumeDown},
    {kKeyF8, kNoModifier, KeyGuard::None, effectsVolumeUp},
};

const CharacterAction kCharacterActions[] = {
    {U'z', KeyGuard::None, describeCell},      {U'a', KeyGuard::None, showStatus},
    {U'c', KeyGuard::SupplyInHand, useSupply}, {U'd', KeyGuard::None, nextItem},
    {U'e', KeyGuard::None, previousItem},      {U's', KeyGuard::None, nextCategory},
    {U'w', KeyGuard::None, previousCategory},  {U'x', KeyGuard::ToolInHand, useTool},
    {U'q', KeyGuard::None, describeItem},
};

// True when the command may run; answers the player when it may not.
bool guardHolds(Game& g, KeyGuard guard) {
    bool inHand = true;
    switch (guard) {
        case KeyGuard::None: return true;
        case KeyGuard::Idle: return g.s.playerBusy == 0;
        case KeyGuard::WeaponInHand: inHand = !g.s.currentWeapon.name.empty(); break;
        case KeyGuard::SupplyInHand: inHand = !g.s.currentSupply.name.empty(); break;
        case KeyGuard::ToolInHand: inHand = !g.s.currentTool.name.empty(); break;
    }
    if (!inHand) playSound(g, "empty");
    return inHand;
}
}  // namespace

std::span<const KeyAction> keyActions() { return kKeyActions; }
std::span<const CharacterAction> characterActions() { return kCharacterActions; }

void keyDown(Game& g, int keyCode, int modifiers) {
    g.s.moveKind = 0;
    for (const KeyAction& action : kKeyActions)
        if (action.keyCode == keyCode && action.modifiers == modifiers) {
            if (guardHolds(g, action.guard)) action.command(g);
            return;
        }
}

void characterInput(Game& g, char32_t character) {
    g.s.moveKind = 0;
    for (const CharacterAction& action : kCharacterActions)
        if (action.character == character) {
            if (guardHolds(g, action.guard)) action.command(g);
            return;
        }
}

}  // namespace vaskelith
