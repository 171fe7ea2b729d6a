#pragma once
// The key map of the action list: one table of key actions, each a key (or a
// typed character), the modifier state it needs, a guard and its command.

#include <span>

#include "world/texts.h"

namespace vaskelith {
struct Game;

// What must hold before a command runs. The "in hand" guards answer "empty"
// when nothing of that kind is selected; Idle ignores the key while the
// player is busy (a held key's repeats fall into the busy time).
enum class KeyGuard { None, Idle, WeaponInHand, SupplyInHand, ToolInHand };

// Whether a key still answers while the game is paused: the reports the
// player asks for and the player's own settings do; every key that acts in
// the world or changes what is in hand does not, and a new key does not
// unless its row says so.
enum class WhilePaused { Refused, Answers };

// What a key does, as the help texts tell it: the keys that do the same
// thing in different directions or steps share one line.
enum class KeyHelp {
    Walk,
    Jump,
    Look,
    Attack,
    Examine,
    UseCell,
    CountArea,
    Drop,
    Where,
    Status,
    Category,
    Item,
    DescribeItem,
    UseSupply,
    UseTool,
    MusicVolume,
    EffectsVolume,
    Pause,
    Speech,
    RepeatMessage,
    StepMessages,
    FirstMessage,
    Enemies,
    Survey,
    StepSurvey,
    Target,
    Way,
};

struct KeyHelpLine {
    KeyHelp help;
    const char* id;    // its name for developers and documents: "walk"
    const char* keys;  // the keys as README.md's table names them
    Text keysText;     // the keys as the player's help text names them
    Text description;  // what they do
};

struct KeyAction {
    int keyCode;  // platform key code (platform.h)
    int modifiers;
    KeyGuard guard;
    void (*command)(Game&);
    KeyHelp help;
    WhilePaused whilePaused = WhilePaused::Refused;
};

struct CharacterAction {
    char32_t character;
    KeyGuard guard;
    void (*command)(Game&);
    KeyHelp help;
    WhilePaused whilePaused = WhilePaused::Refused;
};

std::span<const KeyAction> keyActions();
std::span<const CharacterAction> characterActions();
// One line per KeyHelp, in the order of README.md's key table.
std::span<const KeyHelpLine> keyHelpLines();

// Handlers of the action list's key-down and character events.
void keyDown(Game& g, int keyCode, int modifiers);
void characterInput(Game& g, char32_t character);
}  // namespace vaskelith
