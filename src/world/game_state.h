#pragma once
// The play in one record: every value the rules change. There is no other
// mutable state in the core besides the player's preferences
// (world/preferences.h); the content is read-only (world/content.h).
// Operations take the Game they act on.

#include <cstddef>
#include <memory>
#include <string>

#include "world/content.h"
#include "world/records.h"

namespace vaskelith {

// The chapters of the game, and the rows of the area table: a chapter has
// at most this many areas.
inline constexpr int kChapterCount = 4;
inline constexpr int kAreaCount = 50;
inline constexpr int kChangeLogSize = 80;
inline constexpr int kPasswordCount = 10;
inline constexpr int kWeaponSlots = 10;
inline constexpr int kSupplySlots = 20;
inline constexpr int kArmorSlots = 10;
inline constexpr int kToolSlots = 20;
inline constexpr int kSaveLineCount = 200;
// The longest name a player can give, in bytes as typed (UTF-8: about 341
// Chinese characters). The name box refuses a longer one and a save keeps
// one this long whole, so every name the game accepts can be saved.
inline constexpr std::size_t kMaxNameBytes = 1024;
// A volume at which every file plays as it was made; the player's volumes
// are percentages of it.
inline constexpr int kFullVolume = 100;

// The play: everything a game changes. The content it is played with is
// read through content(), never written; the player's preferences are apart
// (world/preferences.h).
struct GameState {
    explicit GameState(const Content& c) : contentPtr(&c) {}

    const Content& content() const { return *contentPtr; }

    std::string currentMusic;
    int playerBusy = 0;
    int chapterCount = 0;
    int moveKind = 0;  // 0 none since the last key, 1 step, 2 jump
    WeaponRecord currentWeapon;
    int playerX = 0;
    int playerY = 0;
    AreaRecord currentArea;
    int speed = 0;
    ArmorRecord currentArmor;
    int hitPoints = 0;
    int poison = 0;
    std::string playerName;
    std::string infoTitle;
    std::string infoText;
    const EnemyRecord blankEnemy{};
    const TrapRecord blankTrap{};
    const AreaRecord blankArea{};
    int enemyTicks = 0;
    int gameCompleted = 0;
    ToolRecord currentTool;
    const ToolRecord blankTool{};
    int toolSlot = 0;
    Array1<ToolRecord, kToolSlots> toolSlots;
    Array1<ChangeRecord, kChangeLogSize> changeLog;
    const ChangeRecord blankChange{};
    Array1<AreaRecord, kAreaCount> areas;
    Array1<int, kPasswordCount> passwords;
    Array1<SupplyRecord, kSupplySlots> supplySlots;
    const SupplyRecord blankSupply{};
    Array1<WeaponRecord, kWeaponSlots> weaponSlots;
    const WeaponRecord blankWeapon{};
    Array1<ArmorRecord, kArmorSlots> armorSlots;
    const ArmorRecord blankArmor{};
    SupplyRecord currentSupply;
    int selectedCategory = 0;  // 0 none, 1 weapons, 2 supplies, 3 armour, 4 tools
    int weaponSlot = 0;
    int supplySlot = 0;
    int armorSlot = 0;
    int load = 0;
    int experience = 0;
    int level = 0;
    int currentChapter = 0;
    int maxLoad = 0;
    int currentAreaIndex = 0;
    Array1<std::string, kSaveLineCount> saveLines;
    int difficulty = 0;
    Array1<std::string, 30> soundDescriptions;
    Array1<std::string, 30> soundNames;
    int experienceToNext = 0;
    int maxHitPoints = 0;

    // The rounds a weapon of each type holds when it is next picked up: a
    // dropped gun leaves its rounds with its type, and the next gun of that
    // type taken anywhere starts with them. -1: as the type table has it.
    // Not saved: a new game and a load start from the table again.
    Array1<int, kWeaponTypes> weaponTypeRounds = allTypeRounds();

    MapCell& playerCell() { return currentArea.cell(playerX, playerY); }
    const MapCell& playerCell() const { return currentArea.cell(playerX, playerY); }

    static Array1<int, kWeaponTypes> allTypeRounds() {
        Array1<int, kWeaponTypes> rounds;
        rounds.fill(-1);
        return rounds;
    }

private:
    const Content* contentPtr;
};

// The state is tens of megabytes (52 areas of 3600 cells), so it lives on the
// heap; the blank templates are const members and so can never be changed.
std::unique_ptr<GameState> createGameState(const Content& content);

}  // namespace vaskelith
