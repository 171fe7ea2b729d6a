/*
 * Turns the action list's key-down and typed-character events into game commands through two
 * constant tables, and holds the help table that names each kind of key. keyDown and
 * characterInput both clear the player's moveKind, then take the first row whose key and modifiers
 * (or character) match exactly; a key with no row does nothing. A matching row runs its command
 * only when the pause rule lets it through and its guard holds, and each of these answers the
 * player with a sound when it refuses. The span accessors hand the same tables to other code.
 */
#include "commands/key_map.h"

#include <string>

#include "chapters/pause.h"
#include "combat/attack.h"
#include "combat/enemy_report.h"
#include "combat/inventory.h"
#include "combat/supplies.h"
#include "commands/menu_table.h"
#include "commands/menus.h"
#include "commands/volume_keys.h"
#include "exploration/dropping.h"
#include "exploration/examining.h"
#include "exploration/exits.h"
#include "exploration/looking.h"
#include "exploration/survey.h"
#include "exploration/way_to_target.h"
#include "movement/jumping.h"
#include "movement/walking.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "sound/sound.h"

namespace vaskelith {

namespace {
// KeyAction::command is a plain function pointer that cannot carry data, so each direction is its
// own template instance; walk<0, 1> from (3, 4) asks walkTo for (3, 5).
template <int dx, int dy>
void walk(Game& g) {
    walkTo(g, g.s.playerX + dx, g.s.playerY + dy);
}

// Unlike walk, jump passes the direction offset to jumpCommand as it stands, not a target cell.
template <int dx, int dy>
void jump(Game& g) {
    jumpCommand(g, dx, dy);
}

// One instance per direction, for the same reason as walk.
template <Direction direction>
void look(Game& g) {
    lookAlong(g, direction);
}

// A short name keeps the rows on one line; rows that leave this field out take the struct's
// default, Refused.
constexpr WhilePaused kAnswers = WhilePaused::Answers;

// North is Y+1: Up walks, looks and jumps north.
const KeyAction kKeyActions[] = {
    {kKeyUp, kNoModifier, KeyGuard::Idle, walk<0, 1>, KeyHelp::Walk},
    {kKeyDown, kNoModifier, KeyGuard::Idle, walk<0, -1>, KeyHelp::Walk},
    {kKeyLeft, kNoModifier, KeyGuard::Idle, walk<-1, 0>, KeyHelp::Walk},
    {kKeyRight, kNoModifier, KeyGuard::Idle, walk<1, 0>, KeyHelp::Walk},
    {kKeySpace, kNoModifier, KeyGuard::WeaponInHand, playerAttack, KeyHelp::Attack},
    {kKeyEnter, kNoModifier, KeyGuard::None, examineCell, KeyHelp::Examine},
    {kKeyDelete, kNoModifier, KeyGuard::None, dropItem, KeyHelp::Drop},
    {kKeyUp, kCtrl, KeyGuard::None, look<Direction::North>, KeyHelp::Look, kAnswers},
    {kKeyDown, kCtrl, KeyGuard::None, look<Direction::South>, KeyHelp::Look, kAnswers},
    {kKeyLeft, kCtrl, KeyGuard::None, look<Direction::West>, KeyHelp::Look, kAnswers},
    {kKeyRight, kCtrl, KeyGuard::None, look<Direction::East>, KeyHelp::Look, kAnswers},
    {kKeyEnter, kCtrl, KeyGuard::None, listArea, KeyHelp::CountArea, kAnswers},
    {kKeyEnter, kShift, KeyGuard::None, useCell, KeyHelp::UseCell},
    {kKeyUp, kShift, KeyGuard::None, jump<0, 1>, KeyHelp::Jump},
    {kKeyDown, kShift, KeyGuard::None, jump<0, -1>, KeyHelp::Jump},
    {kKeyLeft, kShift, KeyGuard::None, jump<-1, 0>, KeyHelp::Jump},
    {kKeyRight, kShift, KeyGuard::None, jump<1, 0>, KeyHelp::Jump},
    // Keys the game's other commands leave free, in pairs: down, then up.
    {kKeyF5, kNoModifier, KeyGuard::None, musicVolumeDown, KeyHelp::MusicVolume, kAnswers},
    {kKeyF6, kNoModifier, KeyGuard::None, musicVolumeUp, KeyHelp::MusicVolume, kAnswers},
    {kKeyF7, kNoModifier, KeyGuard::None, effectsVolumeDown, KeyHelp::EffectsVolume, kAnswers},
    {kKeyF8, kNoModifier, KeyGuard::None, effectsVolumeUp, KeyHelp::EffectsVolume, kAnswers},
    {kKeyF9, kNoModifier, KeyGuard::None, pauseSwitch, KeyHelp::Pause, kAnswers},
    {kKeyF10, kNoModifier, KeyGuard::None, directSpeechSwitch, KeyHelp::Speech, kAnswers},
    // The message history, in the block of keys above the arrows: End the
    // newest message, Home the oldest, the page keys a step either way.
    {kKeyEnd, kNoModifier, KeyGuard::None, repeatLastMessage, KeyHelp::RepeatMessage, kAnswers},
    {kKeyPageUp, kNoModifier, KeyGuard::None, previousMessage, KeyHelp::StepMessages, kAnswers},
    {kKeyPageDown, kNoModifier, KeyGuard::None, nextMessage, KeyHelp::StepMessages, kAnswers},
    {kKeyHome, kNoModifier, KeyGuard::None, firstMessage, KeyHelp::FirstMessage, kAnswers},
};

// A character must match exactly, so an upper-case letter finds no row and does nothing.
const CharacterAction kCharacterActions[] = {
    {U'z', KeyGuard::None, describeCell, KeyHelp::Where, kAnswers},
    {U'a', KeyGuard::None, showStatus, KeyHelp::Status, kAnswers},
    {U'c', KeyGuard::SupplyInHand, useSupply, KeyHelp::UseSupply},
    {U'd', KeyGuard::None, nextItem, KeyHelp::Item},
    {U'e', KeyGuard::None, previousItem, KeyHelp::Item},
    {U's', KeyGuard::None, nextCategory, KeyHelp::Category, kAnswers},
    {U'w', KeyGuard::None, previousCategory, KeyHelp::Category, kAnswers},
    {U'x', KeyGuard::ToolInHand, useTool, KeyHelp::UseTool},
    {U'q', KeyGuard::None, describeItem, KeyHelp::DescribeItem, kAnswers},
    // Reports for finding the way by ear, on letters the commands above leave free.
    {U'r', KeyGuard::None, reportEnemies, KeyHelp::Enemies, kAnswers},
    {U'v', KeyGuard::None, surveyCommand, KeyHelp::Survey, kAnswers},
    {U'n', KeyGuard::None, nextLandmark, KeyHelp::StepSurvey, kAnswers},
    {U'b', KeyGuard::None, previousLandmark, KeyHelp::StepSurvey, kAnswers},
    {U'm', KeyGuard::None, targetLandmark, KeyHelp::Target, kAnswers},
    {U'g', KeyGuard::None, wayCommand, KeyHelp::Way, kAnswers},
};

// The keys strings are written by hand, so a change to a key row above needs the matching string
// here changed too.
const KeyHelpLine kHelpLines[] = {
    {KeyHelp::Walk, "walk", "Up, Down, Left, Right", Text::KeysOfWalk, Text::KeyHelpWalk},
    {KeyHelp::Jump, "jump", "Shift + arrow", Text::KeysOfJump, Text::KeyHelpJump},
    {KeyHelp::Look, "look", "Ctrl + arrow", Text::KeysOfLook, Text::KeyHelpLook},
    {KeyHelp::Attack, "attack", "Space", Text::KeysOfAttack, Text::KeyHelpAttack},
    {KeyHelp::Examine, "examine", "Enter", Text::KeysOfExamine, Text::KeyHelpExamine},
    {KeyHelp::UseCell, "use-cell", "Shift + Enter", Text::KeysOfUseCell, Text::KeyHelpUseCell},
    {KeyHelp::CountArea, "count-area", "Ctrl + Enter", Text::KeysOfCountArea, Text::KeyHelpCountArea},
    {KeyHelp::Drop, "drop", "Delete", Text::KeysOfDrop, Text::KeyHelpDrop},
    {KeyHelp::Where, "where", "z", Text::KeysOfWhere, Text::KeyHelpWhere},
    {KeyHelp::Status, "status", "a", Text::KeysOfStatus, Text::KeyHelpStatus},
    {KeyHelp::Category, "category", "s / w", Text::KeysOfCategory, Text::KeyHelpCategory},
    {KeyHelp::Item, "item", "d / e", Text::KeysOfItem, Text::KeyHelpItem},
    {KeyHelp::DescribeItem, "describe-item", "q", Text::KeysOfDescribeItem, Text::KeyHelpDescribeItem},
    {KeyHelp::UseSupply, "use-supply", "c", Text::KeysOfUseSupply, Text::KeyHelpUseSupply},
    {KeyHelp::UseTool, "use-tool", "x", Text::KeysOfUseTool, Text::KeyHelpUseTool},
    {KeyHelp::MusicVolume, "music-volume", "F5 / F6", Text::KeysOfMusicVolume, Text::KeyHelpMusicVolume},
    {KeyHelp::EffectsVolume, "effects-volume", "F7 / F8", Text::KeysOfEffectsVolume, Text::KeyHelpEffectsVolume},
    {KeyHelp::Pause, "pause", "F9", Text::KeysOfPause, Text::KeyHelpPause},
    {KeyHelp::Speech, "speech", "F10", Text::KeysOfSpeech, Text::KeyHelpSpeech},
    {KeyHelp::RepeatMessage, "repeat-message", "End", Text::KeysOfRepeatMessage, Text::KeyHelpRepeatMessage},
    {KeyHelp::StepMessages, "step-messages", "PageUp / PageDown", Text::KeysOfStepMessages, Text::KeyHelpStepMessages},
    {KeyHelp::FirstMessage, "first-message", "Home", Text::KeysOfFirstMessage, Text::KeyHelpFirstMessage},
    {KeyHelp::Enemies, "enemies", "r", Text::KeysOfEnemies, Text::KeyHelpEnemies},
    {KeyHelp::Survey, "survey", "v", Text::KeysOfSurvey, Text::KeyHelpSurvey},
    {KeyHelp::StepSurvey, "step-survey", "n / b", Text::KeysOfStepSurvey, Text::KeyHelpStepSurvey},
    {KeyHelp::Target, "target", "m", Text::KeysOfTarget, Text::KeyHelpTarget},
    {KeyHelp::Way, "way", "g", Text::KeysOfWay, Text::KeyHelpWay},
};

// While the game is paused a play key is answered with the sound of an
// action that is not allowed here ("empty" would say that nothing is in
// hand, which is not so); the first such key after any other message also
// says why and how to go on. Repeats of a held key do not say it again, so
// the screen reader is not made to start the sentence over and over.
bool refusedWhilePaused(Game& g, WhilePaused whilePaused) {
    // Not paused, or a row that answers while paused: the key goes on to its guard.
    if (!g.paused || whilePaused == WhilePaused::Answers) return false;
    // The sound plays on every refused key, including a held key's repeats.
    playSound(g, "ban");
    // The key named in the message comes from the pause entry of the menu table, so changing that
    // hint changes this message too.
    const std::string why = g.texts.format(Text::PausedHowToGoOn, {{"key", menuEntry(MenuItem::PauseGame).keyHint}});
    // A repeat finds its own text already on the line and shows nothing; any other message in
    // between makes the next refused key say it again.
    if (g.messageLine != why) showMessage(g, why);
    return true;
}

// True when the command may run; answers the player when it may not.
bool guardHolds(Game& g, KeyGuard guard) {
    // Starts true so that only the three in-hand guards reach the sound below; None and Idle
    // return inside the switch.
    bool inHand = true;
    switch (guard) {
        case KeyGuard::None: return true;
        case KeyGuard::Idle:
            // Any nonzero playerBusy counts as busy; busyRefusal answers the player, and the
            // command does not run.
            if (g.s.playerBusy == 0) return true;
            busyRefusal(g);
            return false;
        // An item counts as in hand exactly when its name is non-empty.
        case KeyGuard::WeaponInHand: inHand = !g.s.currentWeapon.name.empty(); break;
        case KeyGuard::SupplyInHand: inHand = !g.s.currentSupply.name.empty(); break;
        case KeyGuard::ToolInHand: inHand = !g.s.currentTool.name.empty(); break;
    }
    if (!inHand) playSound(g, "empty");
    return inHand;
}
}  // namespace

// Views over the constant tables; they stay valid for the whole run.
std::span<const KeyAction> keyActions() { return kKeyActions; }
std::span<const CharacterAction> characterActions() { return kCharacterActions; }
std::span<const KeyHelpLine> keyHelpLines() { return kHelpLines; }

void keyDown(Game& g, int keyCode, int modifiers) {
    // Cleared before matching, so even a key with no row, or one that is refused, resets it.
    g.s.moveKind = 0;
    // Modifiers must match exactly: Ctrl + Shift + Up matches no row. The first matching row wins,
    // so a second row for the same key and modifiers would never run.
    for (const KeyAction& action : kKeyActions)
        if (action.keyCode == keyCode && action.modifiers == modifiers) {
            // The pause check comes first, so a paused game answers "ban" and never the guard's
            // "empty" or busy answer; the loop stops at the first match whether or not the command
            // ran.
            if (!refusedWhilePaused(g, action.whilePaused) && guardHolds(g, action.guard)) action.command(g);
            return;
        }
}

// Same path as keyDown, matched on the character alone.
void characterInput(Game& g, char32_t character) {
    g.s.moveKind = 0;
    for (const CharacterAction& action : kCharacterActions)
        if (action.character == character) {
            if (!refusedWhilePaused(g, action.whilePaused) && guardHolds(g, action.guard)) action.command(g);
            return;
        }
}

}  // namespace vaskelith
