#include "shell/busy.h"

#include "shell/game.h"

namespace vaskelith {

void startBusy(Game& g, int ms) {
    g.s.playerBusy = 1;
    int t = static_cast<int>(static_cast<double>(ms) * (100 - g.s.speed) / 100.0);
    if (t <= 55) t = 55;
    g.platform.setTimerInterval(Timer::Player, t);
}

void endOfBusyTime(Game& g) {
    g.s.playerBusy = 0;
    g.platform.setTimerInterval(Timer::Player, 0);
}

}  // namespace vaskelith
