#pragma once
// The player's two volumes, music and effects, in steps of about 3 dB.

#include "world/game_state.h"

namespace vaskelith {
struct Game;

// Percent of full amplitude; each step is close to 3 dB (a factor of 0.71)
// below the one above it, from -24 dB down to silence.
inline constexpr int kVolumeSteps[] = {0, 6, 9, 13, 18, 25, 35, 50, 71, kFullVolume};

// The step nearest to any percentage: a settings file edited by hand may
// hold 60 or 300.
int nearestVolumeStep(int percent);
// The step next above (direction +1) or below (-1) a step; at the top or
// the bottom the step itself.
int nextVolumeStep(int percent, int direction);

// Makes the level the volume of the music (and the jingles) or of every
// effect; nothing is played.
void setMusicVolume(Game& g, int percent);
void setEffectsVolume(Game& g, int percent);
// The short samples that let the player hear a level just set.
void playMusicVolumeSample(Game& g);
void playEffectsVolumeSample(Game& g);

}  // namespace vaskelith
