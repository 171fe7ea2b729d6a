#pragma once
// Texts stored in a saved game's lines. A line is read back only when it
// holds no "=" and no line break, and a blank line is not stored at all, so
// those characters (and "%") are written as %XX; any name reads back exactly.

#include <string>

namespace vaskelith {

std::string encodeSaveText(const std::string& text);
std::string decodeSaveText(const std::string& stored);
// A stored number as the game reads it: leading digits with an optional
// sign, truncated toward zero; anything else reads as 0.
int saveNumber(const std::string& stored);

}  // namespace vaskelith
