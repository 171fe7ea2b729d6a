/*
 * Turns an action's length into the player's busy time: startBusy sets the flag and arms the
 * player timer, and endOfBusyTime clears both.
 */
#include "shell/busy.h"

#include "shell/game.h"

namespace vaskelith {

int busyAtSpeed(int ms, int speed) {
    // 1000 ms at speed 30 gives 700; 100 ms at speed 50 gives 50, raised to the 55 floor.
    const int t = static_cast<int>(static_cast<double>(ms) * (100 - speed) / 100.0);
    return t <= 55 ? 55 : t;
}

int busyMilliseconds(const GameState& s, int ms) { return busyAtSpeed(ms, s.speed); }

void startBusy(Game& g, int ms) {
    g.s.playerBusy = 1;
    g.platform.setTimerInterval(Timer::Player, busyMilliseconds(g.s, ms));
}

void endOfBusyTime(Game& g) {
    g.s.playerBusy = 0;
    g.platform.setTimerInterval(Timer::Player, 0);
}

}  // namespace vaskelith
