/*
 * Fills every type table of the content from the same texts; the enemy table is copied from
 * kEnemyRows, one record per row, field by field, into the slot the row names. After the copy,
 * each enemy slot from 1 up to the table's size gets its own index as its type number, whether a
 * row filled it or not.
 */
#include "types/type_tables.h"

#include "world/content.h"

namespace vaskelith {

namespace {
// Rows are written positionally, so the order of these fields must match every initializer below.
struct EnemyRow {
    // The slot in enemyTypes, not the position in the array; slots 13 to 50 get no row.
    int row;
    Text name;
    int experience;
    int deathKind;
    // Insect for rows 8, 61 and 65; Vehicle only for row 68.
    EnemyKind enemyKind;
    int maxHitPoints;
    int sightRange;
    int attack;
    int strikeCharge;
    int strikeCost;
    // Nonzero only for row 67.
    int poisonStrength;
    int movePeriod;
    // Every row here has 0 for the loot weapon; 54, 62 and 67 give armour, 51, 53, 55, 58, 60 and
    // 65 a tool, and 56, 59, 61, 64, 66 and 68 a supply.
    int lootWeapon;
    int lootSupply;
    int lootArmor;
    int lootTool;
    // Names of sound files; row 1 plays "atk1" and "die1", which are also in the sound test
    // catalogue.
    const char* attackSound;
    const char* deathSound;
};

// Rows 1-12: common enemies that vanish; 51-69: strong ones that leave a
// body or end a chapter.
const EnemyRow kEnemyRows[] = {
    {1, Text::EnemySentry, 5, 0, EnemyKind::Ordinary, 30, 3, 10, 6, 4, 0, 0, 0, 0, 0, 0, "atk1", "die1"},
    {2, Text::EnemyPatrolman, 5, 0, EnemyKind::Ordinary, 20, 3, 10, 4, 3, 0, 4, 0, 0, 0, 0, "atk1", "die2"},
    {3, Text::EnemyMadWolf, 8, 0, EnemyKind::Ordinary, 40, 3, 10, 4, 3, 0, 3, 0, 0, 0, 0, "atk1", "die21"},
    {4, Text::EnemyDemonFish, 8, 0, EnemyKind::Ordinary, 40, 3, 10, 5, 3, 0, 3, 0, 0, 0, 0, "atk1", "die25"},
    {5, Text::EnemyWatchman, 15, 0, EnemyKind::Ordinary, 40, 4, 20, 6, 4, 0, 0, 0, 0, 0, 0, "atk2", "die1"},
    {6, Text::EnemyInspector, 15, 0, EnemyKind::Ordinary, 30, 4, 20, 4, 3, 0, 4, 0, 0, 0, 0, "atk2", "die2"},
    {7, Text::EnemyWildBear, 15, 0, EnemyKind::Ordinary, 60, 3, 30, 5, 3, 0, 4, 0, 0, 0, 0, "atk4", "die26"},
    {8, Text::EnemyParasiteMosquito, 10, 0, EnemyKind::Insect, 10, 2, 10, 4, 3, 0, 3, 0, 0, 0, 0, "atk1", "die32"},
    {9, Text::EnemyParasiteGopher, 25, 0, EnemyKind::Ordinary, 50, 4, 30, 4, 3, 0, 3, 0, 0, 0, 0, "atk4", "die33"},
    {10, Text::EnemyGuard, 35, 0, EnemyKind::Ordinary, 60, 5, 30, 6, 4, 0, 0, 0, 0, 0, 0, "atk4", "die1"},
    {11, Text::EnemyCommando, 35, 0, EnemyKind::Ordinary, 40, 5, 30, 4, 3, 0, 4, 0, 0, 0, 0, "atk4", "die2"},
    {12, Text::EnemyMonsterPython, 40, 0, EnemyKind::Ordinary, 80, 5, 40, 5, 3, 0, 5, 0, 0, 0, 0, "atk3", "die22"},
    {51, Text::EnemyWildMan, 30, 1, EnemyKind::Ordinary, 80, 4, 20, 4, 3, 0, 0, 0, 0, 0, 5, "atk2", "die11"},
    {52, Text::EnemyMadman, 60, 2, EnemyKind::Ordinary, 250, 5, 50, 4, 3, 0, 3, 0, 0, 0, 0, "atk8", "die12"},
    {53, Text::EnemyBeastMan, 40, 1, EnemyKind::Ordinary, 120, 4, 30, 5, 3, 0, 3, 0, 0, 0, 5, "atk4", "die15"},
    {54, Text::EnemyBronzeSoldier, 60, 1, EnemyKind::Ordinary, 200, 4, 50, 4, 3, 0, 3, 0, 0, 3, 0, "atk8", "die12"},
    {55, Text::EnemySheDemon, 50, 1, EnemyKind::Ordinary, 150, 4, 30, 4, 3, 0, 4, 0, 0, 0, 11, "atk4", "die4"},
    {56, Text::EnemyParasiteWaterMallow, 60, 1, EnemyKind::Ordinary, 200, 5, 40, 4, 3, 0, 0, 0, 3, 0, 0, "atk3",
     "die15"},
    {57, Text::EnemyParasiteGiantFrog, 100, 2, EnemyKind::Ordinary, 400, 5, 80, 4, 3, 0, 3, 0, 0, 0, 0, "atk5",
     "die16"},
    {58, Text::EnemySavage, 60, 1, EnemyKind::Ordinary, 200, 4, 40, 4, 3, 0, 3, 0, 0, 0, 5, "atk3", "die11"},
    {59, Text::EnemyBeastWoman, 80, 1, EnemyKind::Ordinary, 180, 5, 40, 4, 3, 0, 3, 0, 8, 0, 0, "atk3", "die4"},
    {60, Text::EnemyDemonMan, 100, 1, EnemyKind::Ordinary, 250, 5, 40, 4, 3, 0, 3, 0, 0, 0, 8, "atk3", "die17"},
    {61, Text::EnemyParasiteMantis, 100, 1, EnemyKind::Insect, 150, 3, 40, 6, 4, 0, 4, 0, 2, 0, 0, "atk3", "die31"},
    {62, Text::EnemyParasiteVine, 150, 1, EnemyKind::Ordinary, 250, 6, 50, 5, 3, 0, 0, 0, 0, 4, 0, "atk8", "die34"},
    {63, Text::EnemyManInBlack, 250, 2, EnemyKind::Ordinary, 500, 6, 100, 4, 3, 0, 2, 0, 0, 0, 0, "atk6", "die13"},
    {64, Text::EnemyMetalMan, 150, 1, EnemyKind::Ordinary, 300, 5, 60, 3, 3, 0, 3, 0, 6, 0, 0, "atk7", "die11"},
    {65, Text::EnemyParasiteCrab, 150, 1, EnemyKind::Insect, 200, 4, 60, 5, 4, 0, 4, 0, 0, 0, 6, "atk7", "die30"},
    {66, Text::EnemyWarden, 200, 1, EnemyKind::Ordinary, 350, 6, 80, 5, 3, 0, 0, 0, 5, 0, 0, "atk5", "die18"},
    {67, Text::EnemyVenomPython, 200, 1, EnemyKind::Ordinary, 300, 5, 60, 5, 4, 1, 5, 0, 0, 5, 0, "atk17", "die22"},
    {68, Text::EnemyArmouredCar, 400, 1, EnemyKind::Vehicle, 1000, 4, 100, 5, 5, 0, 2, 0, 11, 0, 0, "atk26", "die51"},
    {69, Text::EnemyCommander, 500, 2, EnemyKind::Ordinary, 800, 6, 120, 4, 3, 0, 2, 0, 0, 0, 0, "atk10", "die16"},
};
}  // namespace

// Seven tables, filled one after another from the same texts.
void fillTypeTables(Content& c, const Texts& texts) {
    fillEnemyTypes(c, texts);
    fillWeaponTypes(c, texts);
    fillArmorTypes(c, texts);
    fillSupplyTypes(c, texts);
    fillTrapTypes(c, texts);
    fillToolTypes(c, texts);
    fillSwitchTypes(c, texts);
}

void fillEnemyTypes(Content& c, const Texts& texts) {
    for (const EnemyRow& r : kEnemyRows) {
        // A second row with the same number would overwrite the first; fields the row does not
        // carry keep what the record already held.
        EnemyRecord& e = c.enemyTypes[r.row];
        // The name is looked up in the texts passed in, so each language gets its own names for
        // the same numbers.
        e.name = texts[r.name];
        e.experience = r.experience;
        e.deathKind = r.deathKind;
        e.enemyKind = r.enemyKind;
        e.maxHitPoints = r.maxHitPoints;
        e.sightRange = r.sightRange;
        e.attack = r.attack;
        e.strikeCharge = r.strikeCharge;
        e.strikeCost = r.strikeCost;
        e.poisonStrength = r.poisonStrength;
        e.movePeriod = r.movePeriod;
        e.lootWeapon = r.lootWeapon;
        e.lootSupply = r.lootSupply;
        e.lootArmor = r.lootArmor;
        e.lootTool = r.lootTool;
        e.attackSound = r.attackSound;
        e.deathSound = r.deathSound;
    }
    // typeNumber is set apart from the rows, so each slot's number always equals its index; slot
    // 57, for example, gets 57.
    for (int i = 1; i <= c.enemyTypes.size(); ++i) c.enemyTypes[i].typeNumber = i;
}

}  // namespace vaskelith
