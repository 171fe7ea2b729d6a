#pragma once
// A one-area level built in code, for the simulator's --test-area, the game's
// developer options and the rule tests: no chapter data needed.

#include <string>

#include "world/texts.h"

namespace vaskelith {
struct Game;
struct GameState;
struct AreaRecord;

// Gives the player the values of a new level-1 character named name, builds area 1 as a width x height area of one
// terrain, copies it into the current area and stands the player on
// (playerX, playerY). Only state changes; the caller wakes the platform.
AreaRecord& buildSingleArea(GameState& s, const std::string& playerName, const std::string& areaName, int width,
                            int height, int playerX, int playerY, int floorSound, int stepTime, int soundSet);

// A small corridor with an obstacle, a pistol, a door and a sentry, started
// as a chapter start would: clocks running, keys enabled, music playing.
void startTestArea(Game& g);
}  // namespace vaskelith
