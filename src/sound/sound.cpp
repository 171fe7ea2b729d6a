#include "sound/sound.h"

#include <filesystem>

#include "platform/files.h"
#include "shell/game.h"

namespace vaskelith {

std::filesystem::path soundFile(Game& g, const std::string& name) {
    return g.platform.runDirectory() / "sounds" / (name + ".wav");
}

void playSound(Game& g, const std::string& name) { g.platform.playWav(soundFile(g, name)); }

void playMusic(Game& g, const std::string& name) {
    g.s.currentMusic = name;
    // While the game is paused the name is kept for when it goes on.
    if (g.s.musicOff == 1 || g.paused) return;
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
        g.s.musicOff = 0;
        playMusic(g, g.s.currentMusic);
    } else {
        g.platform.setMenuChecked(MenuItem::GameMusic, false);
        g.s.musicOff = 1;
        g.platform.stopMusic();
    }
}

}  // namespace vaskelith
