#pragma once

namespace vaskelith {
struct Game;
struct GameState;

// The busy time an action of ms costs at a speed: shortened by the speed
// in per cent, at least 55 ms.
int busyAtSpeed(int ms, int speed);
// The same for this player.
int busyMilliseconds(const GameState& s, int ms);

// The player becomes busy for ms shortened by the player's speed, at least
// 55 ms; the player clock ends the busy time.
void startBusy(Game& g, int ms);
// Handler of the player clock.
void endOfBusyTime(Game& g);
}  // namespace vaskelith
