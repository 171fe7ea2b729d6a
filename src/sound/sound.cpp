#include "sound/sound.h"

#include <filesystem>

#include "platform/files.h"
#include "shell/game.h"

namespace vaskelith {

std::filesystem::path soundFile(Game& g, const std::string& name) {
    return g.platform.runDirectory() / "sounds" / (name + ".wav");
}

void playSound(Game& g, const std::string& name) { g.platform.playWav(soundFile(g, name)); }

bool isPlainMusicName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

void playMusic(Game& g, const std::string& name) {
    // The name becomes part of a path. A load admits only the music names of
    // the level data, and the level loader only plain ones; should one slip
    // through all the same, it reaches no other folder, and the music that
    // plays goes on.
    if (!isPlainMusicName(name)) return;
    g.s.currentMusic = name;
    // While the game is paused the name is kept for when it goes on.
    if (g.prefs.musicOff == 1 || g.paused) return;
    if (name.empty()) {
        g.platform.stopMusic();
        return;
    }
    g.platform.playMp3(g.platform.runDirectory() / "music" / (name + ".mp3"), -1);
}

void playJingle(Game& g, const std::string& name) {
    // The jingles are looked up relative to the working directory first; a
    // game started from a launcher in another directory still finds them
    // beside the program.
    const std::filesystem::path relative = std::filesystem::path("music") / (name + ".mp3");
    std::filesystem::path file = g.platform.workingDirectory() / relative;
    if (!fileExists(file)) file = g.platform.runDirectory() / relative;
    g.platform.playMp3(file, 1);
}

void musicSwitch(Game& g) {
    playSound(g, "button");
    if (!g.platform.menuChecked(MenuItem::GameMusic)) {
        g.platform.setMenuChecked(MenuItem::GameMusic, true);
        g.prefs.musicOff = 0;
        playMusic(g, g.s.currentMusic);
    } else {
        g.platform.setMenuChecked(MenuItem::GameMusic, false);
        g.prefs.musicOff = 1;
        g.platform.stopMusic();
    }
}

void busyRefusal(Game& g) {
    if (g.prefs.busyTickOn) playSound(g, "busytick");
}

}  // namespace vaskelith
