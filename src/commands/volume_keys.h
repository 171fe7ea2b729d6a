#pragma once
// The volume commands, on keys of the action list and in the settings menu.

namespace vaskelith {
struct Game;

void musicVolumeDown(Game& g);
void musicVolumeUp(Game& g);
void effectsVolumeDown(Game& g);
void effectsVolumeUp(Game& g);

}  // namespace vaskelith
