#pragma once
// The sound test window: a list of the game's cues to listen to one by one.

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "world/texts.h"

namespace vaskelith {
struct Game;

struct SoundTestEntry {
    const char* sound;
    Text description;
};

// The list in the order the window shows it.
std::span<const SoundTestEntry> soundTestEntries();

void openSoundTest(Game& g);
// The same window with a list of its own instead: the instruction line is
// the first item, then pairs of the text shown and the sound played ("" for
// a heading, which plays nothing).
void openSoundList(Game& g, std::vector<std::pair<std::string, std::string>> items);
void soundTestWindowCreated(Game& g);
void soundTestKey(Game& g, int keyCode, int modifiers);
void soundTestWindowDestroyed(Game& g);
}  // namespace vaskelith
