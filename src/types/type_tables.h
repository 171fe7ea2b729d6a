#pragma once
// The seven fixed type tables. They are the same in every game and are
// filled afresh at every new game and every load.

#include "world/texts.h"

namespace vaskelith {
struct GameState;

// The names come from the catalogue of the game's language.
void fillTypeTables(GameState& s, const Texts& texts = builtInTexts());
void fillEnemyTypes(GameState& s, const Texts& texts);
void fillWeaponTypes(GameState& s, const Texts& texts);
void fillArmorTypes(GameState& s, const Texts& texts);
void fillSupplyTypes(GameState& s, const Texts& texts);
void fillTrapTypes(GameState& s, const Texts& texts);
void fillToolTypes(GameState& s, const Texts& texts);
void fillSwitchTypes(GameState& s, const Texts& texts);
}  // namespace vaskelith
