#pragma once
#include <string>

namespace vaskelith {
struct Game;

void examineCell(Game& g);  // Enter
void takeItem(Game& g, int itemKind, int typeNumber, const std::string& sound);
void listArea(Game& g);      // Ctrl+Enter
void describeCell(Game& g);  // "z"
}  // namespace vaskelith
