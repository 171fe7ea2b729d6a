#pragma once
// The way to the target the player chose from the survey, in legs the
// player walks: "向北3步，再向东5步". Asked again after a leg, it says the
// next ones from where the player then stands.

#include <string>

namespace vaskelith {
struct Game;

std::string wayToTarget(const Game& g);
void wayCommand(Game& g);

}  // namespace vaskelith
