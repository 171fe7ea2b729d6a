#pragma once
// Named sound effects, the looping background music and the jingles.

#include <filesystem>
#include <string>

namespace vaskelith {
struct Game;

// sounds/<name>.wav in the run directory.
std::filesystem::path soundFile(Game& g, const std::string& name);
// Plays sounds/<name>.wav from the run directory once; never waits.
void playSound(Game& g, const std::string& name);
// A name that stays inside the music folder: no separator, no "..".
bool isPlainMusicName(const std::string& name);
// Makes name the current music and loops it unless music is switched off;
// the empty name is silence. A name that is not plain changes nothing.
void playMusic(Game& g, const std::string& name);
// Plays music/<name>.mp3 once, whatever the music switch says; the current
// music is not changed.
void playJingle(Game& g, const std::string& name);
// Handler of the menu item 游戏音乐(&M).
void musicSwitch(Game& g);
// A key that waits for the busy time to end: a soft tick when the player
// asked for one, otherwise nothing.
void busyRefusal(Game& g);
}  // namespace vaskelith
