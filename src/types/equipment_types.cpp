#include "types/type_tables.h"

#include "world/game_state.h"

namespace vaskelith {

namespace {
struct WeaponRow {
    int row;
    const char* name;
    const char* weaponClass;
    const char* ammoType;
    const char* environment;
    const char* targetKind;
    int capacity;
    int attack;
    int range;
    int busyTime;
    int weight;
    const char* attackSound;
    const char* pickupSound;
    const char* description;
};

const WeaponRow kWeaponRows[] = {
    {1, "匕首", "剑", "", "水", "", 0, 5, 1, 250, 5, "dagger", "sword", ""},
    {2, "手枪", "枪", "A", "", "", 100, 10, 3, 300, 10, "gun1", "gun", ""},
    {3, "左轮", "枪", "B", "", "", 50, 20, 3, 250, 13, "gun2", "gun", ""},
    {4, "配剑", "剑", "", "水", "", 0, 8, 2, 300, 8, "sword", "sword", ""},
    {5, "莱福枪", "枪", "B", "", "", 50, 20, 4, 270, 16, "gun3", "gun", ""},
    {6, "杀虫剂", "枪", "C", "", "虫", 100, 5, 2, 300, 8, "anticide", "bottle", "可以用来攻击各种寄生昆虫"},
    {7, "驳壳枪", "枪", "D", "", "", 40, 30, 3, 350, 20, "gun4", "gun", ""},
    {8, "微型手枪", "枪", "E", "", "", 80, 15, 4, 200, 6, "gun5", "gun", ""},
    {9, "轻步枪", "枪", "E", "", "", 80, 15, 5, 270, 11, "gun6", "gun", ""},
    {10, "小钢炮", "枪", "F", "", "车", 15, 100, 3, 500, 25, "bomb1", "bomb", ""},
};

struct ArmorRow {
    int row;
    const char* name;
    int defence;
    int weight;
};

const ArmorRow kArmorRows[] = {
    {1, "皮甲", 5, 5}, {2, "铁甲", 10, 12}, {3, "铜甲", 20, 20}, {4, "藤甲", 25, 8}, {5, "蟒袍", 30, 15},
};

struct SupplyRow {
    int row;
    const char* name;
    int healing;
    int antidote;
    int rounds;
    const char* ammoType;
    int upgrade;
    int weight;
    int useTime;
    const char* useSound;
    const char* description;
};

const SupplyRow kSupplyRows[] = {
    {1, "恢复剂-I", 50, 0, 0, "", 0, 2, 200, "drink", ""},
    {2, "A型弹夹", 0, 0, 100, "A", 0, 2, 1000, "clip1", ""},
    {3, "恢复剂-II", 100, 0, 0, "", 0, 3, 200, "drink", ""},
    {4, "B型弹夹", 0, 0, 50, "B", 0, 3, 1000, "clip2", ""},
    {5, "恢复剂-III", 200, 0, 0, "", 0, 5, 200, "drink", ""},
    {6, "改造装置", 0, 0, 0, "", 1, 20, 3000, "assemble", "可以改造某兵器使之升级"},
    {7, "D型弹夹", 0, 0, 40, "D", 0, 5, 1000, "clip4", ""},
    {8, "E型弹夹", 0, 0, 80, "E", 0, 4, 1000, "clip5", ""},
    {9, "杀虫药", 0, 0, 100, "C", 0, 5, 1000, "clip3", ""},
    {10, "解毒草", 0, 1, 0, "", 0, 2, 200, "eat", ""},
    {11, "恢复剂-IV", 300, 0, 0, "", 0, 6, 200, "drink", ""},
};
}  // namespace

void fillWeaponTypes(GameState& s) {
    for (int i = 1; i <= s.weaponTypes.size(); ++i) s.weaponTypes[i].typeNumber = i;
    for (const WeaponRow& r : kWeaponRows) {
        WeaponRecord& w = s.weaponTypes[r.row];
        w.name = r.name;
        w.description = r.description;
        w.grade = 0;
        w.weaponClass = r.weaponClass;
        w.ammoType = r.ammoType;
        w.environment = r.environment;
        w.targetKind = r.targetKind;
        w.capacity = r.capacity;
        w.attack = r.attack;
        w.range = r.range;
        w.busyTime = r.busyTime;
        w.weight = r.weight;
        w.attackSound = r.attackSound;
        w.pickupSound = r.pickupSound;
    }
    // This also restores the rounds that dropping a weapon leaves in its row.
    for (WeaponRecord& w : s.weaponTypes) w.ammo = w.capacity;
}

void fillArmorTypes(GameState& s) {
    for (int i = 1; i <= s.armorTypes.size(); ++i) s.armorTypes[i].typeNumber = i;
    for (const ArmorRow& r : kArmorRows) {
        ArmorRecord& a = s.armorTypes[r.row];
        a.name = r.name;
        a.description = "";
        a.defence = r.defence;
        a.weight = r.weight;
    }
}

void fillSupplyTypes(GameState& s) {
    for (int i = 1; i <= s.supplyTypes.size(); ++i) s.supplyTypes[i].typeNumber = i;
    for (const SupplyRow& r : kSupplyRows) {
        SupplyRecord& u = s.supplyTypes[r.row];
        u.name = r.name;
        u.description = r.description;
        u.healing = r.healing;
        u.antidote = r.antidote;
        u.rounds = r.rounds;
        u.ammoType = r.ammoType;
        u.upgrade = r.upgrade;
        u.weight = r.weight;
        u.useTime = r.useTime;
        u.useSound = r.useSound;
    }
}

}  // namespace vaskelith
