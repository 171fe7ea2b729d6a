#pragma once
// Where something lies from the player, in words: "北3，东5".

#include <string>

#include "world/texts.h"

namespace vaskelith {

// The offset (dx east, dy north) as the steps along each axis, north or
// south first; the player's own cell is said as such.
std::string placeText(const Texts& texts, int dx, int dy);
// Steps along the grid from the player to the offset.
int stepsTo(int dx, int dy);

}  // namespace vaskelith
