#include "sound/volume.h"

#include <cstdlib>
#include <iterator>

#include "shell/game.h"
#include "sound/sound.h"
#include "sound/sound_names.h"

namespace vaskelith {

int nearestVolumeStep(int percent) {
    // In 64 bits: a hand-edited file may hold any int, and the distance from
    // one at either end of the range does not fit in one.
    const auto distance = [percent](int step) { return std::llabs(static_cast<long long>(step) - percent); };
    int nearest = kVolumeSteps[0];
    for (const int step : kVolumeSteps)
        if (distance(step) < distance(nearest)) nearest = step;
    return nearest;
}

int nextVolumeStep(int percent, int direction) {
    const int count = static_cast<int>(std::size(kVolumeSteps));
    for (int i = 0; i < count; ++i)
        if (kVolumeSteps[i] == nearestVolumeStep(percent)) {
            const int next = i + (direction > 0 ? 1 : -1);
            return kVolumeSteps[next < 0 ? 0 : next >= count ? count - 1 : next];
        }
    return percent;
}

void setMusicVolume(Game& g, int percent) {
    g.prefs.musicVolume = percent;
    g.platform.setMusicVolume(percent);
}

void setEffectsVolume(Game& g, int percent) {
    g.prefs.effectsVolume = percent;
    g.platform.setEffectsVolume(percent);
}

void playMusicVolumeSample(Game& g) { g.platform.playWavAtMusicVolume(soundFile(g, kMusicVolumeSample)); }

void playEffectsVolumeSample(Game& g) { playSound(g, kEffectsVolumeSample); }

}  // namespace vaskelith
