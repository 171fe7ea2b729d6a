#pragma once
// The key map of the action list: one table of key actions, each a key (or a
// typed character), the modifier state it needs, a guard and its command.

#include <span>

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

struct KeyAction {
    int keyCode;  // platform key code (platform.h)
    int modifiers;
    KeyGuard guard;
    void (*command)(Game&);
    WhilePaused whilePaused = WhilePaused::Refused;
};

struct CharacterAction {
    char32_t character;
    KeyGuard guard;
    void (*command)(Game&);
    WhilePaused whilePaused = WhilePaused::Refused;
};

std::span<const KeyAction> keyActions();
std::span<const CharacterAction> characterActions();

// Handlers of the action list's key-down and character events.
void keyDown(Game& g, int keyCode, int modifiers);
void characterInput(Game& g, char32_t character);
}  // namespace vaskelith
