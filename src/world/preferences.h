#pragma once
// The player's preferences: how the game is heard and told, not what happens
// in it. They come from the settings file; music and instant information are
// also kept in a saved game and come back with it.

#include "world/game_state.h"

namespace vaskelith {

struct Preferences {
    int musicOff = 0;
    int instantInfoOff = 0;
    // 0 = the hit points left are told after every strike or hazard (the
    // start value; the menu item 体力播报 is checked), 1 = not told.
    int hitPointReportOff = 0;
    // 0 = entering an area also tells its exits, so that two areas of one
    // name are told apart (the start value), 1 = not told.
    int exitsOnEntryOff = 0;
    // A key refused while the player is busy plays a soft tick instead of
    // nothing.
    bool busyTickOn = false;
    // Percentages of kFullVolume, a step of sound/volume.h each.
    int musicVolume = kFullVolume;
    int effectsVolume = kFullVolume;
    // Every message also goes to the system's speech service.
    bool speechOn = false;
};

}  // namespace vaskelith
