#pragma once
// The seven fixed type tables. They are the same in every game and are
// filled afresh at every new game and every load.

namespace vaskelith {
struct GameState;

void fillTypeTables(GameState& s);
void fillEnemyTypes(GameState& s);
void fillWeaponTypes(GameState& s);
void fillArmorTypes(GameState& s);
void fillSupplyTypes(GameState& s);
void fillTrapTypes(GameState& s);
void fillToolTypes(GameState& s);
void fillSwitchTypes(GameState& s);
}  // namespace vaskelith
