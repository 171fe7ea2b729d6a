#pragma once

namespace vaskelith {
struct Game;
struct GameState;
struct SupplyRecord;
struct WeaponRecord;

void useSupply(Game& g);  // "c"

// A clip fits the weapon when it holds rounds of the weapon's type.
bool clipFits(const SupplyRecord& clip, const WeaponRecord& weapon);
// The rounds a clip would throw away if used now: a clip replaces what the
// weapon in hand has loaded. 0 when the supply in hand is no clip for it.
int roundsAClipWouldLose(const GameState& s);
}  // namespace vaskelith
