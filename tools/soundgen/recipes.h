#pragma once
// The recipe families, and the few building blocks families share.
#include <string>

#include "sound/sound_names.h"
#include "soundgen/catalogue.h"
#include "soundgen/reverb.h"
#include "soundgen/synth.h"

namespace vaskelith::soundgen {

void addFootsteps(Catalogue& c);
void addAlarms(Catalogue& c);
void addWeapons(Catalogue& c);
void addEnemies(Catalogue& c);
void addItems(Catalogue& c);
void addDoors(Catalogue& c);
void addHazards(Catalogue& c);
void addUiCues(Catalogue& c);
void addMusic(Catalogue& c);

// Sound set 0 (small rooms) stays dry; sound set 1 (halls, outdoors) gets a
// room around it.
constexpr int kSoundSets = 2;
Stereo placeInSet(const Mono& dry, int soundSet, double pan = 0.0);
// One footstep on the given floor (0..9), dry.
Mono footstep(int floor, Rng& rng);
// The "something is here" marker that rides on a step or a landing.
Mono markerTone();
// The exit sounds, raw; unlocking plays a tool's sound joined to one of them.
Stereo exitSound(const std::string& name, Rng& rng);

}  // namespace vaskelith::soundgen
