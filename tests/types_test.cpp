// The seven type tables, checked row by row against the game's design values,
// and the values derived from a weapon's grade.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness.h"
#include "types/type_tables.h"
#include "types/weapon_values.h"
#include "world/state_json.h"

using namespace vaskelith;
using namespace vaskelith::testing;

namespace {

// Every filled row, written out independently of the fill code. Any field a
// row does not name must stay "" or 0, so whole records are compared.
struct EnemyRow {
    // `row` is both the slot in `enemyTypes` and the `typeNumber` that `enemy()` writes.
    int row;
    const char* name;
    // The rows in `kEnemies` are filled by position, so these fields must stay in the order of its
    // columns.
    int experience, deathKind;
    EnemyKind enemyKind;
    int maxHitPoints, sightRange, attack, strikeCharge, strikeCost, poisonStrength, movePeriod;
    int lootWeapon, lootSupply, lootArmor, lootTool;
    const char* attackSound;
    const char* deathSound;
};
// Rows 1 to 12 and 51 to 69 are filled. Every slot between and after them must hold the blank
// record `expectAllTables` makes for enemies.
const EnemyRow kEnemies[] = {
    {1, "哨兵", 5, 0, EnemyKind::Ordinary, 30, 3, 10, 6, 4, 0, 0, 0, 0, 0, 0, "atk1", "die1"},
    {2, "巡逻兵", 5, 0, EnemyKind::Ordinary, 20, 3, 10, 4, 3, 0, 4, 0, 0, 0, 0, "atk1", "die2"},
    {3, "疯狼", 8, 0, EnemyKind::Ordinary, 40, 3, 10, 4, 3, 0, 3, 0, 0, 0, 0, "atk1", "die21"},
    {4, "魔鱼", 8, 0, EnemyKind::Ordinary, 40, 3, 10, 5, 3, 0, 3, 0, 0, 0, 0, "atk1", "die25"},
    {5, "守望者", 15, 0, EnemyKind::Ordinary, 40, 4, 20, 6, 4, 0, 0, 0, 0, 0, 0, "atk2", "die1"},
    {6, "稽查者", 15, 0, EnemyKind::Ordinary, 30, 4, 20, 4, 3, 0, 4, 0, 0, 0, 0, "atk2", "die2"},
    {7, "野熊", 15, 0, EnemyKind::Ordinary, 60, 3, 30, 5, 3, 0, 4, 0, 0, 0, 0, "atk4", "die26"},
    {8, "寄生蚊", 10, 0, EnemyKind::Insect, 10, 2, 10, 4, 3, 0, 3, 0, 0, 0, 0, "atk1", "die32"},
    {9, "寄生地鼠", 25, 0, EnemyKind::Ordinary, 50, 4, 30, 4, 3, 0, 3, 0, 0, 0, 0, "atk4", "die33"},
    {10, "警卫员", 35, 0, EnemyKind::Ordinary, 60, 5, 30, 6, 4, 0, 0, 0, 0, 0, 0, "atk4", "die1"},
    {11, "突击队员", 35, 0, EnemyKind::Ordinary, 40, 5, 30, 4, 3, 0, 4, 0, 0, 0, 0, "atk4", "die2"},
    {12, "怪蟒", 40, 0, EnemyKind::Ordinary, 80, 5, 40, 5, 3, 0, 5, 0, 0, 0, 0, "atk3", "die22"},
    {51, "野男", 30, 1, EnemyKind::Ordinary, 80, 4, 20, 4, 3, 0, 0, 0, 0, 0, 5, "atk2", "die11"},
    {52, "狂人", 60, 2, EnemyKind::Ordinary, 250, 5, 50, 4, 3, 0, 3, 0, 0, 0, 0, "atk8", "die12"},
    {53, "兽男", 40, 1, EnemyKind::Ordinary, 120, 4, 30, 5, 3, 0, 3, 0, 0, 0, 5, "atk4", "die15"},
    {54, "铜甲兵", 60, 1, EnemyKind::Ordinary, 200, 4, 50, 4, 3, 0, 3, 0, 0, 3, 0, "atk8", "die12"},
    {55, "女怪", 50, 1, EnemyKind::Ordinary, 150, 4, 30, 4, 3, 0, 4, 0, 0, 0, 11, "atk4", "die4"},
    {56, "寄生水葵", 60, 1, EnemyKind::Ordinary, 200, 5, 40, 4, 3, 0, 0, 0, 3, 0, 0, "atk3", "die15"},
    {57, "寄生巨蛙", 100, 2, EnemyKind::Ordinary, 400, 5, 80, 4, 3, 0, 3, 0, 0, 0, 0, "atk5", "die16"},
    {58, "野人", 60, 1, EnemyKind::Ordinary, 200, 4, 40, 4, 3, 0, 3, 0, 0, 0, 5, "atk3", "die11"},
    {59, "兽女", 80, 1, EnemyKind::Ordinary, 180, 5, 40, 4, 3, 0, 3, 0, 8, 0, 0, "atk3", "die4"},
    {60, "魔男", 100, 1, EnemyKind::Ordinary, 250, 5, 40, 4, 3, 0, 3, 0, 0, 0, 8, "atk3", "die17"},
    {61, "寄生螳螂", 100, 1, EnemyKind::Insect, 150, 3, 40, 6, 4, 0, 4, 0, 2, 0, 0, "atk3", "die31"},
    {62, "寄生藤怪", 150, 1, EnemyKind::Ordinary, 250, 6, 50, 5, 3, 0, 0, 0, 0, 4, 0, "atk8", "die34"},
    {63, "黑衣人", 250, 2, EnemyKind::Ordinary, 500, 6, 100, 4, 3, 0, 2, 0, 0, 0, 0, "atk6", "die13"},
    {64, "金属人", 150, 1, EnemyKind::Ordinary, 300, 5, 60, 3, 3, 0, 3, 0, 6, 0, 0, "atk7", "die11"},
    {65, "寄生蟹", 150, 1, EnemyKind::Insect, 200, 4, 60, 5, 4, 0, 4, 0, 0, 0, 6, "atk7", "die30"},
    {66, "点狱长", 200, 1, EnemyKind::Ordinary, 350, 6, 80, 5, 3, 0, 0, 0, 5, 0, 0, "atk5", "die18"},
    {67, "毒蟒", 200, 1, EnemyKind::Ordinary, 300, 5, 60, 5, 4, 1, 5, 0, 0, 5, 0, "atk17", "die22"},
    {68, "装甲车", 400, 1, EnemyKind::Vehicle, 1000, 4, 100, 5, 5, 0, 2, 0, 11, 0, 0, "atk26", "die51"},
    {69, "指挥官", 500, 2, EnemyKind::Ordinary, 800, 6, 120, 4, 3, 0, 2, 0, 0, 0, 0, "atk10", "die16"},
};

struct WeaponRow {
    int row;
    const char* name;
    WeaponClass weaponClass;
    const char* ammoType;
    Environment environment;
    EnemyKind targetKind;
    // `capacity` feeds both `ammo` and `capacity` in `weapon()`, so a weapon straight from the
    // table is expected to be fully loaded.
    int capacity, attack, range, busyTime, weight;
    const char *attackSound, *pickupSound;
};
// Blades carry no ammo type and a capacity of 0. Every gun names the letter that the matching
// supply row in `kSupplies` loads.
const WeaponRow kWeapons[] = {
    {1, "匕首", WeaponClass::Blade, "", kWater, EnemyKind::Ordinary, 0, 5, 1, 250, 5, "dagger", "sword"},
    {2, "手枪", WeaponClass::Gun, "A", Environment::None, EnemyKind::Ordinary, 100, 10, 3, 300, 10, "gun1", "gun"},
    {3, "左轮", WeaponClass::Gun, "B", Environment::None, EnemyKind::Ordinary, 50, 20, 3, 250, 13, "gun2", "gun"},
    {4, "配剑", WeaponClass::Blade, "", kWater, EnemyKind::Ordinary, 0, 8, 2, 300, 8, "sword", "sword"},
    {5, "莱福枪", WeaponClass::Gun, "B", Environment::None, EnemyKind::Ordinary, 50, 20, 4, 270, 16, "gun3", "gun"},
    {6, "杀虫剂", WeaponClass::Gun, "C", Environment::None, EnemyKind::Insect, 100, 5, 2, 300, 8, "anticide", "bottle"},
    {7, "驳壳枪", WeaponClass::Gun, "D", Environment::None, EnemyKind::Ordinary, 40, 30, 3, 350, 20, "gun4", "gun"},
    {8, "微型手枪", WeaponClass::Gun, "E", Environment::None, EnemyKind::Ordinary, 80, 15, 4, 200, 6, "gun5", "gun"},
    {9, "轻步枪", WeaponClass::Gun, "E", Environment::None, EnemyKind::Ordinary, 80, 15, 5, 270, 11, "gun6", "gun"},
    {10, "小钢炮", WeaponClass::Gun, "F", Environment::None, EnemyKind::Vehicle, 15, 100, 3, 500, 25, "bomb1", "bomb"},
};

struct ArmorRow {
    int row;
    const char* name;
    int defence, weight;
};
const ArmorRow kArmors[] = {
    {1, "皮甲", 5, 5}, {2, "铁甲", 10, 12}, {3, "铜甲", 20, 20}, {4, "藤甲", 25, 8}, {5, "蟒袍", 30, 15},
};

struct SupplyRow {
    int row;
    const char* name;
    // In every row of `kSupplies`, exactly one of healing, antidote, rounds and upgrade is
    // non-zero.
    int healing, antidote, rounds;
    const char* ammoType;
    int upgrade, weight, useTime;
    const char* useSound;
};
const SupplyRow kSupplies[] = {
    {1, "恢复剂-I", 50, 0, 0, "", 0, 2, 200, "drink"},    {2, "A型弹夹", 0, 0, 100, "A", 0, 2, 1000, "clip1"},
    {3, "恢复剂-II", 100, 0, 0, "", 0, 3, 200, "drink"},  {4, "B型弹夹", 0, 0, 50, "B", 0, 3, 1000, "clip2"},
    {5, "恢复剂-III", 200, 0, 0, "", 0, 5, 200, "drink"}, {6, "改造装置", 0, 0, 0, "", 1, 20, 3000, "assemble"},
    {7, "D型弹夹", 0, 0, 40, "D", 0, 5, 1000, "clip4"},   {8, "E型弹夹", 0, 0, 80, "E", 0, 4, 1000, "clip5"},
    {9, "杀虫药", 0, 0, 100, "C", 0, 5, 1000, "clip3"},   {10, "解毒草", 0, 1, 0, "", 0, 2, 200, "eat"},
    {11, "恢复剂-IV", 300, 0, 0, "", 0, 6, 200, "drink"},
};

struct TrapRow {
    int row;
    const char* name;
    int period, damage;
    const char* sound;
};
// Only rows 5 and 6 have a non-zero period.
const TrapRow kTraps[] = {
    {1, "火坑", 0, 20, "fire"},       {2, "电箱", 0, 40, "electric"}, {3, "硫酸池", 0, 80, "acid"},
    {4, "漩涡", 0, 100, "whirlpool"}, {5, "铡刀", 3, 200, "blade"},   {6, "暗箭", 2, 300, "arrows"},
};

struct ToolRow {
    int row;
    // A tool's `row` becomes its `keyNumber`.
    const char *name, *sound;
};
const ToolRow kTools[] = {
    {1, "小钥匙", "key"},     {2, "仓库钥匙", "key"},   {3, "房门钥匙", "key"},   {4, "铁钥匙", "key"},
    {5, "金属卡", "card"},    {6, "铜钥匙", "key"},     {7, "银钥匙", "key"},     {8, "金钥匙", "key"},
    {9, "红色钥匙", "key"},   {10, "黄钥匙", "key"},    {11, "蓝钥匙", "key"},    {12, "绿钥匙", "key"},
    {13, "黑钥匙", "key"},    {14, "白钥匙", "key"},    {15, "红色磁卡", "card"}, {16, "黄色磁卡", "card"},
    {17, "蓝色磁卡", "card"}, {18, "绿色磁卡", "card"}, {19, "银色磁卡", "card"}, {20, "金色磁卡", "card"},
    {21, "密码纸", "paper"},  {22, "密码卡片", "card"},
};

struct SwitchRow {
    int row;
    const char* name;
    int onTicks, countdown;
    const char* sound;
};
const SwitchRow kSwitches[] = {
    {1, "按钮", 20, 20, "button"},
    {2, "开关", 40, 40, "click"},
};

// Compares every slot 1..N of a table with the expected records; slots not
// listed are expected as the blank record made by `empty(row)`.
template <typename Record, int N, typename Rows, typename Make, typename Empty>
void expectTable(const Array1<Record, N>& table, const Rows& rows, Make make, Empty empty, const char* what) {
    // The whole expected table is built first: a blank record in every slot, then the listed rows
    // over it. If `rows` named a slot twice, the later row would win.
    Array1<Record, N> expected;
    for (int i = 1; i <= N; ++i) expected[i] = empty(i);
    for (const auto& r : rows) expected[r.row] = make(r);
    // Records are compared with ==, so every field counts, including those no row names. On a
    // mismatch `toJson` prints both records in full.
    for (int i = 1; i <= N; ++i)
        EXPECT_TRUE(table[i] == expected[i])
            << what << " row " << i << "\n  actual:   " << toJson(table[i]) << "\n  expected: " << toJson(expected[i]);
}

// Copies every column, with `typeNumber` taken from the row. `hitPoints` is left at its default,
// which the copy test below expects to be 0.
EnemyRecord enemy(const EnemyRow& r) {
    EnemyRecord e;
    e.name = r.name;
    e.experience = r.experience;
    e.deathKind = r.deathKind;
    e.enemyKind = r.enemyKind;
    e.typeNumber = r.row;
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
    return e;
}

// Only row 6 carries a description. `ammo` equals `capacity`, as for a fresh, full weapon.
WeaponRecord weapon(const WeaponRow& r) {
    WeaponRecord w;
    w.name = r.name;
    w.description = r.row == 6 ? "可以用来攻击各种寄生昆虫" : "";
    w.typeNumber = r.row;
    w.weaponClass = r.weaponClass;
    w.ammoType = r.ammoType;
    w.environment = r.environment;
    w.targetKind = r.targetKind;
    w.ammo = r.capacity;
    w.capacity = r.capacity;
    w.attack = r.attack;
    w.range = r.range;
    w.busyTime = r.busyTime;
    w.weight = r.weight;
    w.attackSound = r.attackSound;
    w.pickupSound = r.pickupSound;
    return w;
}

ArmorRecord armor(const ArmorRow& r) {
    ArmorRecord a;
    a.name = r.name;
    a.typeNumber = r.row;
    a.defence = r.defence;
    a.weight = r.weight;
    return a;
}

// Only row 6 carries a description.
SupplyRecord supply(const SupplyRow& r) {
    SupplyRecord u;
    u.name = r.name;
    u.description = r.row == 6 ? "可以改造某兵器使之升级" : "";
    u.typeNumber = r.row;
    u.healing = r.healing;
    u.antidote = r.antidote;
    u.rounds = r.rounds;
    u.ammoType = r.ammoType;
    u.upgrade = r.upgrade;
    u.weight = r.weight;
    u.useTime = r.useTime;
    u.useSound = r.useSound;
    return u;
}

// No number is set, matching the blank trap record, which is a plain TrapRecord{}.
TrapRecord trap(const TrapRow& r) {
    TrapRecord t;
    t.name = r.name;
    t.period = r.period;
    t.damage = r.damage;
    t.sound = r.sound;
    return t;
}

ToolRecord tool(const ToolRow& r) {
    ToolRecord t;
    t.name = r.name;
    t.keyNumber = r.row;
    t.sound = r.sound;
    if (r.row == 21) {
        t.description = "纸上写着一串数字:";
        t.passwordSlot = 1;
    } else if (r.row == 22) {
        t.description = "卡片上印着一串数字:";
        t.passwordSlot = 2;
    }
    return t;
}

SwitchRecord switchType(const SwitchRow& r) {
    SwitchRecord w;
    w.name = r.name;
    w.onTicks = r.onTicks;
    w.countdown = r.countdown;
    w.sound = r.sound;
    return w;
}

// Blank records carry their slot number in `typeNumber` for enemies, weapons, armour and supplies,
// and in `keyNumber` for tools. Trap and switch blanks carry no number.
void expectAllTables(const Content& c) {
    expectTable(
        c.enemyTypes, kEnemies, enemy,
        [](int i) {
            EnemyRecord e;
            e.typeNumber = i;
            return e;
        },
        "enemy");
    expectTable(
        c.weaponTypes, kWeapons, weapon,
        [](int i) {
            WeaponRecord w;
            w.typeNumber = i;
            return w;
        },
        "weapon");
    expectTable(
        c.armorTypes, kArmors, armor,
        [](int i) {
            ArmorRecord a;
            a.typeNumber = i;
            return a;
        },
        "armour");
    expectTable(
        c.supplyTypes, kSupplies, supply,
        [](int i) {
            SupplyRecord u;
            u.typeNumber = i;
            return u;
        },
        "supply");
    expectTable(
        c.trapTypes, kTraps, trap, [](int) { return TrapRecord{}; }, "hazard");
    expectTable(
        c.toolTypes, kTools, tool,
        [](int i) {
            ToolRecord t;
            t.keyNumber = i;
            return t;
        },
        "tool");
    expectTable(
        c.switchTypes, kSwitches, switchType, [](int) { return SwitchRecord{}; }, "switch");
}

}  // namespace

TEST(TypeTables, EveryRowOfEveryTableHoldsItsDesignValues) {
    Content c;
    // Fills a fresh Content directly, without going through a game.
    fillTypeTables(c);
    expectAllTables(c);
}

TEST(TypeTables, EveryGameOfALanguageSharesTheOneBuiltContent) {
    Harness first;
    Harness second;
    // Two games share one Content at the same address, and it is the built-in one, so the tables
    // are not copied per game.
    EXPECT_EQ(&first.s.content(), &second.s.content());
    EXPECT_EQ(&first.s.content(), &builtInContent());
    expectAllTables(builtInContent());
    // Using the password tools must leave the shared table's description as the fixed text, with
    // no password written into it.
    EXPECT_EQ(builtInContent().toolTypes[21].description, "纸上写着一串数字:") << "no password is kept in the table";
}

TEST(TypeTables, ACopiedEnemyIsAnIndependentValue) {
    auto s = createGameState(builtInContent());
    AreaRecord& a = s->areas[1];
    a.enemies[1] = s->content().enemyTypes[68];
    EXPECT_EQ(a.enemies[1].enemyKind, EnemyKind::Vehicle);
    EXPECT_EQ(a.enemies[1].maxHitPoints, 1000);
    EXPECT_EQ(a.enemies[1].lootSupply, 11);
    EXPECT_EQ(a.enemies[1].hitPoints, 0) << "hit points are set at chapter start, not by the table";
    a.enemies[1].name = "改过";
    EXPECT_EQ(s->content().enemyTypes[68].name, "装甲车");
}

TEST(WeaponValues, QuotientsKeepOnlyTheirWholePart) {
    struct Case {
        int weaponRow, grade;
        double attack, range, busyTime, upgradeCost;
    };
    // The cases fit attack + trunc(attack × grade / 5), range + trunc(range × grade / 8) and
    // busyTime − trunc(busyTime × grade / 10). For example, rifle 9 at grade 1 gives 15 + 3, 5 + 0
    // and 270 − 27. The upgrade cost depends on grade alone here: 400, 900, 1600, 2500 and 3600
    // for grades 0 to 4.
    const Case cases[] = {
        {2, 0, 10, 3, 300, 400},   // a new pistol
        {2, 4, 18, 4, 180, 3600},  // the same at the top grade
        {9, 1, 18, 5, 243, 900},   // 15 + trunc(3), 5 + trunc(0.625), 270 - trunc(27)
        {1, 3, 8, 1, 175, 2500},   // a dagger: 5 + trunc(3), 1 + trunc(0.375)
        {4, 1, 9, 2, 270, 900},    // a sword: 8 + trunc(1.6)
        {5, 2, 28, 5, 216, 1600},  // a rifle: range 4 + trunc(1)
        {9, 3, 24, 6, 189, 2500},  // range 5 + trunc(1.875)
        {10, 4, 180, 4, 300, 3600},
    };
    auto s = createGameState(builtInContent());
    for (const Case& c : cases) {
        // A copy is taken, so setting `grade` leaves the shared table untouched.
        WeaponRecord w = s->content().weaponTypes[c.weaponRow];
        w.grade = c.grade;
        SCOPED_TRACE(w.name + " grade " + std::to_string(c.grade));
        EXPECT_EQ(effectiveAttack(w), c.attack);
        EXPECT_EQ(effectiveRange(w), c.range);
        EXPECT_EQ(effectiveBusyTime(w), c.busyTime);
        EXPECT_EQ(upgradeCost(w), c.upgradeCost);
    }
    // No weapon in hand reaches nowhere.
    EXPECT_EQ(effectiveRange(WeaponRecord{}), 0);
}
