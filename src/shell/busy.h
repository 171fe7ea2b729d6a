#pragma once

namespace vaskelith {
struct Game;
struct GameState;

// The busy time an action of ms costs this player: shortened by the
// player's speed, at least 55 ms.
int busyMilliseconds(const GameState& s, int ms);

// The player becomes busy for ms shortened by the player's speed, at least
// 55 ms; the player clock ends the busy time.
void startBusy(Game& g, int ms);
// Handler of the player clock.
void endOfBusyTime(Game& g);
}  // namespace vaskelith
