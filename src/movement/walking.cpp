#include "movement/walking.h"

#include "movement/alarms.h"
#include "movement/hazards.h"
#include "movement/move_query.h"
#include "shell/busy.h"
#include "shell/game.h"
#include "sound/sound.h"
#include "sound/sound_names.h"

namespace vaskelith {

void walkTo(Game& g, int targetX, int targetY) {
    GameState& s = g.s;
    s.moveKind = 1;
    const MoveOutcome step = testMove(s.currentArea, s.playerX, s.playerY, MoveKind::Walk, targetX - s.playerX,
                                      targetY - s.playerY, s.speed);
    // Bumping into a wall costs the same time as a step: the cell left sets it.
    startBusy(g, step.ms);
    if (moveRefused(g, step)) return;
    AreaRecord& a = s.currentArea;
    s.playerX = step.x;
    s.playerY = step.y;
    playSound(g, stepSound(a.soundSet, s.playerCell().floorSound));
    announceCell(g);
    // A death here resets the area; the remaining checks then find nothing.
    for (int i = 1; i <= kTrapSlots; ++i) checkHazard(g, i);
    soundAlarms(g);
}

bool moveRefused(Game& g, const MoveOutcome& move) {
    switch (move.refusal) {
        case MoveRefusal::None: return false;
        case MoveRefusal::Edge: playSound(g, hitWallSound(g.s.currentArea.soundSet)); return true;
        case MoveRefusal::Obstacle: playSound(g, "barrier"); return true;
        case MoveRefusal::Water: playSound(g, "ban"); return true;
    }
    return true;
}

bool standsOnMap(const GameState& s) { return AreaMap::inRange(s.playerX) && AreaMap::inRange(s.playerY); }

const MapCell& cellUnderPlayer(const GameState& s) {
    return standsOnMap(s) ? s.currentArea.cell(s.playerX, s.playerY) : s.blankArea.map[1][1];
}

void announceCell(Game& g) {
    GameState& s = g.s;
    const MapCell& c = s.playerCell();
    // A container alone is no cue: only what can be taken, opened or used.
    const bool holdsSomething = c.lockNumber > 0 || c.passwordNumber > 0 || c.kind == kPassage || c.toolType > 0 ||
                                c.weaponType > 0 || c.supplyType > 0 || c.armorType > 0 || c.switchNumber > 0;
    if (!holdsSomething) return;
    const int soundSet = s.currentArea.soundSet;
    if (s.moveKind == 1)
        playSound(g, beepStepSound(soundSet, c.floorSound));
    else
        playSound(g, beepJumpSound(soundSet));
}

}  // namespace vaskelith
