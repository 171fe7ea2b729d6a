#pragma once
#include <string>

namespace vaskelith {
struct Game;

// A drawn password has to be typed by the player, so it is always four digits.
inline constexpr int kLowestPassword = 1000;
inline constexpr int kHighestPassword = 9999;

void examineCell(Game& g);  // Enter
void takeItem(Game& g, int itemKind, int typeNumber, const std::string& sound);
void listArea(Game& g);      // Ctrl+Enter
void describeCell(Game& g);  // "z"
// What "z" says: the area, the cell and what lies there.
std::string positionReport(const Game& g);
}  // namespace vaskelith
