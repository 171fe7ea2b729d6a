#pragma once

namespace vaskelith {
struct Game;

void showStatus(Game& g);        // "a"
void nextCategory(Game& g);      // "s"
void previousCategory(Game& g);  // "w"
void nextItem(Game& g);          // "d"
void previousItem(Game& g);      // "e"
void describeItem(Game& g);      // "q"
}  // namespace vaskelith
