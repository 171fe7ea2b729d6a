#pragma once

namespace vaskelith {
struct Game;
struct GameState;

// The inventory categories, as selectedCategory numbers them.
enum Category { kNoCategory = 0, kWeapons = 1, kSupplies = 2, kArmour = 3, kTools = 4 };

// The slot number of the item in hand of a category; 0 for nothing in hand.
int slotInHand(const GameState& s, int category);

void showStatus(Game& g);        // "a"
void nextCategory(Game& g);      // "s"
void previousCategory(Game& g);  // "w"
void nextItem(Game& g);          // "d"
void previousItem(Game& g);      // "e"
void describeItem(Game& g);      // "q"
}  // namespace vaskelith
