#include "movement/alarms.h"

#include <algorithm>
#include <cstdlib>

#include "shell/game.h"
#include "shell/player_memory.h"
#include "sound/sound.h"
#include "sound/sound_names.h"
#include "types/weapon_values.h"
#include "world/real_numbers.h"

namespace vaskelith {

namespace {
AlarmSide side(int sx, int sy) {
    // On an exact diagonal east or west wins.
    if (std::abs(sx) >= std::abs(sy)) return sx >= 0 ? AlarmSide::Right : AlarmSide::Left;
    return sy >= 0 ? AlarmSide::Up : AlarmSide::Down;
}
}  // namespace

void soundAlarms(Game& g) {
    const GameState& s = g.s;
    const int px = s.playerX;
    const int py = s.playerY;
    const double reach = effectiveRange(s.currentWeapon);
    for (int slot = 1; slot <= kEnemySlots; ++slot) {
        const EnemyRecord& e = s.currentArea.enemies[slot];
        // Only the sight square counts: an empty slot sits at (0, 0) with
        // range 0 and so never sees a player, who stands at 1 or beyond.
        const double r = e.sightRange;
        if (!withinTolerance(px, e.x - r, e.x + r) || !withinTolerance(py, e.y - r, e.y + r)) continue;
        rememberEnemy(g, slot);
        const int d = std::max(std::abs(px - e.x), std::abs(py - e.y));
        if (withinTolerance(e.x, px - reach, px + reach) && withinTolerance(e.y, py - reach, py + reach)) {
            playSound(g, alarmSound(d));
        } else {
            playSound(g, alarmSound(d, side(e.x - px, e.y - py)));
        }
    }
}

}  // namespace vaskelith
