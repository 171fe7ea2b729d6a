#pragma once
// The sound test window: a list of the game's cues to listen to one by one.

namespace vaskelith {
struct Game;

void openSoundTest(Game& g);
void soundTestWindowCreated(Game& g);
void soundTestKey(Game& g, int keyCode, int modifiers);
void soundTestWindowDestroyed(Game& g);
}  // namespace vaskelith
