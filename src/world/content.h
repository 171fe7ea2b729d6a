#pragma once
// The content of the game: the type tables and the chapter table. Built once
// for a language, before any game starts, and never changed afterwards; every
// game played, every check and the save's validation read the same tables.
// The level data is content too: it is built into the program and read per
// chapter into the play's area table (chapters/level_data.h).

#include "world/fixed_array.h"
#include "world/records.h"
#include "world/texts.h"

namespace vaskelith {

inline constexpr int kWeaponTypes = 50;
inline constexpr int kToolTypes = 100;

struct Content {
    // The language of every name and story below: the game's language.
    Language language = Language::Chinese;
    Array1<WeaponRecord, kWeaponTypes> weaponTypes;
    Array1<ToolRecord, kToolTypes> toolTypes;
    Array1<SupplyRecord, 50> supplyTypes;
    Array1<ArmorRecord, 50> armorTypes;
    Array1<TrapRecord, 20> trapTypes;
    Array1<EnemyRecord, 100> enemyTypes;
    Array1<SwitchRecord, 50> switchTypes;
    // A chapter's story holds "{name}" where the player's name goes: the
    // table is the same for every player (types/chapter_table.h).
    Array1<ChapterRecord, 50> chapters;
};

}  // namespace vaskelith
