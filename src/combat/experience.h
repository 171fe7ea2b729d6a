#pragma once

namespace vaskelith {
struct Game;

void gainExperience(Game& g, int amount);
void poisonTick(Game& g);
}  // namespace vaskelith
