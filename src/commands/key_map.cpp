#include "commands/key_map.h"

#include <string>

#include "chapters/pause.h"
#include "combat/attack.h"
#include "combat/inventory.h"
#include "combat/supplies.h"
#include "commands/menu_table.h"
#include "commands/menus.h"
#include "commands/volume_keys.h"
#include "exploration/dropping.h"
#include "exploration/examining.h"
#include "exploration/exits.h"
#include "exploration/looking.h"
#include "movement/jumping.h"
#include "movement/walking.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "shell/messages.h"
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

constexpr WhilePaused kAnswers = WhilePaused::Answers;

// North is Y+1: Up walks, looks and jumps north.
const KeyAction kKeyActions[] = {
    {kKeyUp, kNoModifier, KeyGuard::Idle, walk<0, 1>},
    {kKeyDown, kNoModifier, KeyGuard::Idle, walk<0, -1>},
    {kKeyLeft, kNoModifier, KeyGuard::Idle, walk<-1, 0>},
    {kKeyRight, kNoModifier, KeyGuard::Idle, walk<1, 0>},
    {kKeySpace, kNoModifier, KeyGuard::WeaponInHand, playerAttack},
    {kKeyEnter, kNoModifier, KeyGuard::None, examineCell},
    {kKeyDelete, kNoModifier, KeyGuard::None, dropItem},
    {kKeyUp, kCtrl, KeyGuard::None, look<Direction::North>, kAnswers},
    {kKeyDown, kCtrl, KeyGuard::None, look<Direction::South>, kAnswers},
    {kKeyLeft, kCtrl, KeyGuard::None, look<Direction::West>, kAnswers},
    {kKeyRight, kCtrl, KeyGuard::None, look<Direction::East>, kAnswers},
    {kKeyEnter, kCtrl, KeyGuard::None, listArea, kAnswers},
    {kKeyEnter, kShift, KeyGuard::None, useCell},
    {kKeyUp, kShift, KeyGuard::None, jump<0, 1>},
    {kKeyDown, kShift, KeyGuard::None, jump<0, -1>},
    {kKeyLeft, kShift, KeyGuard::None, jump<-1, 0>},
    {kKeyRight, kShift, KeyGuard::None, jump<1, 0>},
    // Keys the game's other commands leave free, in pairs: down, then up.
    {kKeyF5, kNoModifier, KeyGuard::None, musicVolumeDown, kAnswers},
    {kKeyF6, kNoModifier, KeyGuard::None, musicVolumeUp, kAnswers},
    {kKeyF7, kNoModifier, KeyGuard::None, effectsVolumeDown, kAnswers},
    {kKeyF8, kNoModifier, KeyGuard::None, effectsVolumeUp, kAnswers},
    {kKeyF9, kNoModifier, KeyGuard::None, pauseSwitch, kAnswers},
    {kKeyF10, kNoModifier, KeyGuard::None, directSpeechSwitch, kAnswers},
    // The message history, in the block of keys above the arrows: End the
    // newest message, Home the oldest, the page keys a step either way.
    {kKeyEnd, kNoModifier, KeyGuard::None, repeatLastMessage, kAnswers},
    {kKeyPageUp, kNoModifier, KeyGuard::None, previousMessage, kAnswers},
    {kKeyPageDown, kNoModifier, KeyGuard::None, nextMessage, kAnswers},
    {kKeyHome, kNoModifier, KeyGuard::None, firstMessage, kAnswers},
};

const CharacterAction kCharacterActions[] = {
    {U'z', KeyGuard::None, describeCell, kAnswers},
    {U'a', KeyGuard::None, showStatus, kAnswers},
    {U'c', KeyGuard::SupplyInHand, useSupply},
    {U'd', KeyGuard::None, nextItem},
    {U'e', KeyGuard::None, previousItem},
    {U's', KeyGuard::None, nextCategory, kAnswers},
    {U'w', KeyGuard::None, previousCategory, kAnswers},
    {U'x', KeyGuard::ToolInHand, useTool},
    {U'q', KeyGuard::None, describeItem, kAnswers},
};

// While the game is paused a play key is answered with the sound of an
// action that is not allowed here ("empty" would say that nothing is in
// hand, which is not so); the first such key after any other message also
// says why and how to go on. Repeats of a held key do not say it again, so
// the screen reader is not made to start the sentence over and over.
bool refusedWhilePaused(Game& g, WhilePaused whilePaused) {
    if (!g.paused || whilePaused == WhilePaused::Answers) return false;
    playSound(g, "ban");
    const std::string why = std::string("游戏暂停中，按") + menuEntry(MenuItem::PauseGame).keyHint + "继续。";
    if (g.messageLine != why) showMessage(g, why);
    return true;
}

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
            if (!refusedWhilePaused(g, action.whilePaused) && guardHolds(g, action.guard)) action.command(g);
            return;
        }
}

void characterInput(Game& g, char32_t character) {
    g.s.moveKind = 0;
    for (const CharacterAction& action : kCharacterActions)
        if (action.character == character) {
            if (!refusedWhilePaused(g, action.whilePaused) && guardHolds(g, action.guard)) action.command(g);
            return;
        }
}

}  // namespace vaskelith
