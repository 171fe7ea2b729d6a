#pragma once
// The player's pause: the game's time stands still (the enemy clock, and
// with it the hazards, switches and poison), the music and the effects are
// silent, and the play keys do nothing until the player goes on.

namespace vaskelith {
struct Game;

// A chapter is being played: there is something a pause can stop.
bool gameInPlay(const Game& g);
// The pause key and menu item: stops the game, or lets it go on.
void pauseSwitch(Game& g);
// A chapter starts (a new game, a loaded one, the next chapter) and sets its
// own clock going: a pause of the game before it is over.
void endPause(Game& g);

}  // namespace vaskelith
