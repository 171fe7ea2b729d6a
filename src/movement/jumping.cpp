#include "movement/jumping.h"

#include "movement/alarms.h"
#include "movement/hazards.h"
#include "movement/walking.h"
#include "shell/busy.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "sound/sound.h"
#include "sound/sound_names.h"

namespace vaskelith {

void jumpCommand(Game& g, int dx, int dy) {
    GameState& s = g.s;
    if (s.playerBusy == 1) return;
    if (cellUnderPlayer(s).floorSound == kWaterFloor) {
        playSound(g, "ban");
        // The player asked for the jump, so the refusal is always spoken.
        showMessage(g, g.texts[Text::CannotJumpHere]);
        return;
    }
    jumpTo(g, s.playerX + dx, s.playerY + dy, s.playerX + 2 * dx, s.playerY + 2 * dy);
}

void jumpTo(Game& g, int overX, int overY, int landX, int landY) {
    GameState& s = g.s;
    s.moveKind = 2;
    startBusy(g, static_cast<int>(3.0 * cellUnderPlayer(s).stepTime));
    AreaRecord& a = s.currentArea;
    if (!a.inside(landX, landY) || !a.inside(overX, overY)) {
        playSound(g, hitWallSound(a.soundSet));
        return;
    }
    if (a.cell(overX, overY).kind == kObstacle || a.cell(landX, landY).kind == kObstacle) {
        playSound(g, "barrier");
        return;
    }
    // The cell passed over is never entered: only its obstacle counts.
    s.playerX = landX;
    s.playerY = landY;
    playSound(g, jumpSound(a.soundSet));
    announceCell(g);
    for (int i = 1; i <= kTrapSlots; ++i) checkHazard(g, i);
    soundAlarms(g);
}

}  // namespace vaskelith
