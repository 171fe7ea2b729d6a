#include "commands/volume_keys.h"

#include <optional>
#include <string>

#include "saving/settings.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "sound/volume.h"
#include "world/decimal.h"

namespace vaskelith {

namespace {
enum class Volume { Music, Effects };

// One step, heard at once and said: the player asked for the level, so it
// is told whatever the instant-information setting says. At either end the
// level stays and is said again.
void stepVolume(Game& g, Volume which, int direction) {
    std::string text;
    if (which == Volume::Music) {
        setMusicVolume(g, nextVolumeStep(g.prefs.musicVolume, direction));
        playMusicVolumeSample(g);
        text = g.texts.format(Text::MusicVolume, {{"n", decimal(g.prefs.musicVolume)}});
    } else {
        setEffectsVolume(g, nextVolumeStep(g.prefs.effectsVolume, direction));
        playEffectsVolumeSample(g);
        text = g.texts.format(Text::EffectsVolume, {{"n", decimal(g.prefs.effectsVolume)}});
    }
    if (const std::optional<std::string> failure = savePlayerSettings(g))
        text += g.texts.format(Text::NotKeptNote, {{"problem", *failure}});
    showMessage(g, text);
}
}  // namespace

void musicVolumeDown(Game& g) { stepVolume(g, Volume::Music, -1); }
void musicVolumeUp(Game& g) { stepVolume(g, Volume::Music, +1); }
void effectsVolumeDown(Game& g) { stepVolume(g, Volume::Effects, -1); }
void effectsVolumeUp(Game& g) { stepVolume(g, Volume::Effects, +1); }

}  // namespace vaskelith
