#include "types/type_tables.h"

#include "world/game_state.h"

namespace vaskelith {

namespace {
struct EnemyRow {
    int row;
    const char* name;
    int experience;
    int deathKind;
    const char* enemyKind;
    int maxHitPoints;
    int sightRange;
    int attack;
    int strikeCharge;
    int strikeCost;
    int poisonStrength;
    int movePeriod;
    int lootWeapon;
    int lootSupply;
    int lootArmor;
    int lootTool;
    const char* attackSound;
    const char* deathSound;
};

// Rows 1-12: common enemies that vanish; 51-69: strong ones that leave a
// body or end a chapter.
const EnemyRow kEnemyRows[] = {
    {1, "哨兵", 5, 0, "", 30, 3, 10, 6, 4, 0, 0, 0, 0, 0, 0, "atk1", "die1"},
    {2, "巡逻兵", 5, 0, "", 20, 3, 10, 4, 3, 0, 4, 0, 0, 0, 0, "atk1", "die2"},
    {3, "疯狼", 8, 0, "", 40, 3, 10, 4, 3, 0, 3, 0, 0, 0, 0, "atk1", "die21"},
    {4, "魔鱼", 8, 0, "", 40, 3, 10, 5, 3, 0, 3, 0, 0, 0, 0, "atk1", "die25"},
    {5, "守望者", 15, 0, "", 40, 4, 20, 6, 4, 0, 0, 0, 0, 0, 0, "atk2", "die1"},
    {6, "稽查者", 15, 0, "", 30, 4, 20, 4, 3, 0, 4, 0, 0, 0, 0, "atk2", "die2"},
    {7, "野熊", 15, 0, "", 60, 3, 30, 5, 3, 0, 4, 0, 0, 0, 0, "atk4", "die26"},
    {8, "寄生蚊", 10, 0, "虫", 10, 2, 10, 4, 3, 0, 3, 0, 0, 0, 0, "atk1", "die32"},
    {9, "寄生地鼠", 25, 0, "", 50, 4, 30, 4, 3, 0, 3, 0, 0, 0, 0, "atk4", "die33"},
    {10, "警卫员", 35, 0, "", 60, 5, 30, 6, 4, 0, 0, 0, 0, 0, 0, "atk4", "die1"},
    {11, "突击队员", 35, 0, "", 40, 5, 30, 4, 3, 0, 4, 0, 0, 0, 0, "atk4", "die2"},
    {12, "怪蟒", 40, 0, "", 80, 5, 40, 5, 3, 0, 5, 0, 0, 0, 0, "atk3", "die22"},
    {51, "野男", 30, 1, "", 80, 4, 20, 4, 3, 0, 0, 0, 0, 0, 5, "atk2", "die11"},
    {52, "狂人", 60, 2, "", 250, 5, 50, 4, 3, 0, 3, 0, 0, 0, 0, "atk8", "die12"},
    {53, "兽男", 40, 1, "", 120, 4, 30, 5, 3, 0, 3, 0, 0, 0, 5, "atk4", "die15"},
    {54, "铜甲兵", 60, 1, "", 200, 4, 50, 4, 3, 0, 3, 0, 0, 3, 0, "atk8", "die12"},
    {55, "女怪", 50, 1, "", 150, 4, 30, 4, 3, 0, 4, 0, 0, 0, 11, "atk4", "die4"},
    {56, "寄生水葵", 60, 1, "", 200, 5, 40, 4, 3, 0, 0, 0, 3, 0, 0, "atk3", "die15"},
    {57, "寄生巨蛙", 100, 2, "", 400, 5, 80, 4, 3, 0, 3, 0, 0, 0, 0, "atk5", "die16"},
    {58, "野人", 60, 1, "", 200, 4, 40, 4, 3, 0, 3, 0, 0, 0, 5, "atk3", "die11"},
    {59, "兽女", 80, 1, "", 180, 5, 40, 4, 3, 0, 3, 0, 8, 0, 0, "atk3", "die4"},
    {60, "魔男", 100, 1, "", 250, 5, 40, 4, 3, 0, 3, 0, 0, 0, 8, "atk3", "die17"},
    {61, "寄生螳螂", 100, 1, "虫", 150, 3, 40, 6, 4, 0, 4, 0, 2, 0, 0, "atk3", "die31"},
    {62, "寄生藤怪", 150, 1, "", 250, 6, 50, 5, 3, 0, 0, 0, 0, 4, 0, "atk8", "die34"},
    {63, "黑衣人", 250, 2, "", 500, 6, 100, 4, 3, 0, 2, 0, 0, 0, 0, "atk6", "die13"},
    {64, "金属人", 150, 1, "", 300, 5, 60, 3, 3, 0, 3, 0, 6, 0, 0, "atk7", "die11"},
    {65, "寄生蟹", 150, 1, "虫", 200, 4, 60, 5, 4, 0, 4, 0, 0, 0, 6, "atk7", "die30"},
    {66, "点狱长", 200, 1, "", 350, 6, 80, 5, 3, 0, 0, 0, 5, 0, 0, "atk5", "die18"},
    {67, "毒蟒", 200, 1, "", 300, 5, 60, 5, 4, 1, 5, 0, 0, 5, 0, "atk17", "die22"},
    {68, "装甲车", 400, 1, "车", 1000, 4, 100, 5, 5, 0, 2, 0, 11, 0, 0, "atk26", "die51"},
    {69, "指挥官", 500, 2, "", 800, 6, 120, 4, 3, 0, 2, 0, 0, 0, 0, "atk10", "die16"},
};
}  // namespace

void fillTypeTables(GameState& s) {
    fillEnemyTypes(s);
    fillWeaponTypes(s);
    fillArmorTypes(s);
    fillSupplyTypes(s);
    fillTrapTypes(s);
    fillToolTypes(s);
    fillSwitchTypes(s);
}

void fillEnemyTypes(GameState& s) {
    for (const EnemyRow& r : kEnemyRows) {
        EnemyRecord& e = s.enemyTypes[r.row];
        e.name = r.name;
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
    for (int i = 1; i <= s.enemyTypes.size(); ++i) s.enemyTypes[i].typeNumber = i;
}

}  // namespace vaskelith
