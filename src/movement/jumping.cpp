/*
 * jumpCommand refuses while the player is busy, then has testMove judge a two-cell jump. A jump
 * from water is refused with a spoken message. Otherwise, jumpTo starts the busy time, plays any
 * refusal, and on success moves the player. It then gives the cell cue, checks every trap slot and
 * sounds the alarms.
 */
#include "movement/jumping.h"

#include "movement/alarms.h"
#include "movement/hazards.h"
#include "movement/move_query.h"
#include "movement/walking.h"
#include "shell/busy.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "sound/sound.h"
#include "sound/sound_names.h"

namespace vaskelith {

void jumpCommand(Game& g, int dx, int dy) {
    GameState& s = g.s;
    if (s.playerBusy == 1) {
        busyRefusal(g);
        return;
    }
    const MoveOutcome jump = testMove(s.currentArea, s.playerX, s.playerY, MoveKind::Jump, dx, dy, s.speed);
    // A water refusal returns before jumpTo, so startBusy never runs for it.
    if (jump.refusal == MoveRefusal::Water) {
        moveRefused(g, jump);
        // The player asked for the jump, so the refusal is always spoken.
        showMessage(g, g.texts[Text::CannotJumpHere]);
        return;
    }
    jumpTo(g, jump);
}

void jumpTo(Game& g, const MoveOutcome& jump) {
    GameState& s = g.s;
    // moveKind 2 makes announceCell play the jump cue rather than the step cue.
    s.moveKind = 2;
    // Busy time starts before the refusal check, so a jump into a wall or obstacle still costs its
    // time.
    startBusy(g, jump.ms);
    if (moveRefused(g, jump)) return;
    s.playerX = jump.x;
    s.playerY = jump.y;
    playSound(g, jumpSound(s.currentArea.soundSet));
    announceCell(g);
    for (int i = 1; i <= kTrapSlots; ++i) checkHazard(g, i);
    soundAlarms(g);
}

}  // namespace vaskelith
