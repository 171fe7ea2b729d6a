#pragma once
// The sound test window: a list of the game's cues to listen to one by one.

#include <span>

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
void soundTestWindowCreated(Game& g);
void soundTestKey(Game& g, int keyCode, int modifiers);
void soundTestWindowDestroyed(Game& g);
}  // namespace vaskelith
