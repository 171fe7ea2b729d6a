/*
 * Creates the play on the heap and returns it to its start values at three scopes. Each scope is
 * reset by copying the const blank records over the live ones.
 */
#include "world/game_state.h"

#include "world/resets.h"

namespace vaskelith {

std::unique_ptr<GameState> createGameState(const Content& content) {
    // Value-initialised members give every record its empty value: texts "",
    // numbers 0, every area with its own empty 60 x 60 map and slot lists.
    return std::make_unique<GameState>(content);
}

void resetCurrentArea(GameState& s) {
    s.currentArea = s.blankArea;
    s.enemyTicks = 0;
    s.gameCompleted = 0;
}

void resetChapter(GameState& s) {
    s.currentTool = s.blankTool;
    s.toolSlot = 0;
    s.toolSlots.fill(s.blankTool);
    s.changeLog.fill(s.blankChange);
    for (AreaRecord& area : s.areas) area = s.blankArea;
    s.passwords.fill(0);
}

void resetCharacter(GameState& s) {
    s.supplySlots.fill(s.blankSupply);
    s.weaponSlots.fill(s.blankWeapon);
    s.armorSlots.fill(s.blankArmor);
    s.currentWeapon = s.blankWeapon;
    s.currentSupply = s.blankSupply;
    s.currentArmor = s.blankArmor;
    s.currentTool = s.blankTool;
    s.selectedCategory = 0;
    s.weaponSlot = 0;
    s.supplySlot = 0;
    s.armorSlot = 0;
    s.toolSlot = 0;
    s.load = 0;
    s.experience = 0;
    s.level = 1;
    s.currentChapter = 1;
    s.poison = 0;
}

// Resets the area, then the chapter, then the character; the chapter and character resets both
// empty the tool in hand. weaponTypeRounds, the hit points and the player's name are left as they
// are.
void resetGame(GameState& s) {
    resetCurrentArea(s);
    resetChapter(s);
    resetCharacter(s);
}

}  // namespace vaskelith
