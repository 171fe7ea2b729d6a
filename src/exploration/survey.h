#pragma once
// The survey of the area: what a player who could see would note at a
// glance (exits, containers and bodies, items in the open, switches, the
// hazards met), each with where it lies from the player, nearest first.
// What lies hidden (inside a closed container, behind a lock) stays hidden.

#include <string>
#include <vector>

#include "shell/player_memory.h"
#include "world/records.h"

namespace vaskelith {
struct Game;

// The entries of the current area, nearest first.
std::vector<Landmark> surveyArea(const Game& g);
// An entry as said from where the player stands: "门：北3，东5".
std::string landmarkText(const Game& g, const Landmark& landmark);
// The exits of the current area, nearest first, with where each lies and
// where it leads once used: "本区域的出口：铁门：北3，东5；…"; empty when there are none.
std::string exitsInBrief(const Game& g);

// What a lock on this cell shuts (an exit, a container), named as the
// survey names it.
std::string lockedThing(const Game& g, const MapCell& cell);
// The lock on the player's cell, if there is one, has been met.
void meetLockHere(Game& g);

void surveyCommand(Game& g);  // the whole list
void nextLandmark(Game& g);   // one entry on, then one back
void previousLandmark(Game& g);
void targetLandmark(Game& g);  // the entry last said becomes the target

}  // namespace vaskelith
