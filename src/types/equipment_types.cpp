/*
 * Writes the built-in weapon, armour and supply types into a Content's tables, taking each name
 * and description from the given text catalogue. Each fill first numbers every slot of its table
 * with its own index, then overwrites only the slots that a row names; a slot that no row names
 * keeps its other fields. Weapon and supply rows share ammunition letters, such as the pistol's
 * "A" and clip A with 100 rounds.
 */
#include "types/type_tables.h"

#include <optional>

#include "world/content.h"

namespace vaskelith {

namespace {
// One weapon type as the table writes it. row is its index in Content::weaponTypes (1..50), and
// name and description are catalogue keys. A blade has an empty ammo letter and capacity 0.
struct WeaponRow {
    int row;
    Text name;
    WeaponClass weaponClass;
    const char* ammoType;
    Environment environment;
    EnemyKind targetKind;
    int capacity;
    int attack;
    int range;
    int busyTime;
    int weight;
    const char* attackSound;
    const char* pickupSound;
    std::optional<Text> description;
};

// Short names so that the rows fit on a line. kDry is Environment::None, so only the two blades,
// which use kWater, also work in water.
constexpr WeaponClass kBlade = WeaponClass::Blade;
constexpr WeaponClass kGun = WeaponClass::Gun;
constexpr Environment kDry = Environment::None;
// Ordinary means made against no kind. Only the insecticide targets insects and only the small
// cannon targets vehicles.
constexpr EnemyKind kAnyEnemy = EnemyKind::Ordinary;
constexpr EnemyKind kInsect = EnemyKind::Insect;
constexpr EnemyKind kVehicle = EnemyKind::Vehicle;

const WeaponRow kWeaponRows[] = {
    {1, Text::WeaponDagger, kBlade, "", kWater, kAnyEnemy, 0, 5, 1, 250, 5, "dagger", "sword", {}},
    {2, Text::WeaponPistol, kGun, "A", kDry, kAnyEnemy, 100, 10, 3, 300, 10, "gun1", "gun", {}},
    {3, Text::WeaponRevolver, kGun, "B", kDry, kAnyEnemy, 50, 20, 3, 250, 13, "gun2", "gun", {}},
    {4, Text::WeaponSword, kBlade, "", kWater, kAnyEnemy, 0, 8, 2, 300, 8, "sword", "sword", {}},
    {5, Text::WeaponRifle, kGun, "B", kDry, kAnyEnemy, 50, 20, 4, 270, 16, "gun3", "gun", {}},
    {6, Text::WeaponInsecticide, kGun, "C", kDry, kInsect, 100, 5, 2, 300, 8, "anticide", "bottle",
     Text::WeaponInsecticideAbout},
    {7, Text::WeaponMauser, kGun, "D", kDry, kAnyEnemy, 40, 30, 3, 350, 20, "gun4", "gun", {}},
    {8, Text::WeaponMiniPistol, kGun, "E", kDry, kAnyEnemy, 80, 15, 4, 200, 6, "gun5", "gun", {}},
    {9, Text::WeaponLightRifle, kGun, "E", kDry, kAnyEnemy, 80, 15, 5, 270, 11, "gun6", "gun", {}},
    {10, Text::WeaponSmallCannon, kGun, "F", kDry, kVehicle, 15, 100, 3, 500, 25, "bomb1", "bomb", {}},
};

// Armour rows carry only defence and weight.
struct ArmorRow {
    int row;
    Text name;
    int defence;
    int weight;
};

const ArmorRow kArmorRows[] = {
    {1, Text::ArmorLeather, 5, 5}, {2, Text::ArmorIron, 10, 12},       {3, Text::ArmorBronze, 20, 20},
    {4, Text::ArmorRattan, 25, 8}, {5, Text::ArmorPythonRobe, 30, 15},
};

// Each supply row sets only the fields for its kind: healing for the restoratives, antidote 1 for
// the herb, rounds with an ammo letter for the clips and the refill, and upgrade 1 for the kit.
struct SupplyRow {
    int row;
    Text name;
    int healing;
    int antidote;
    int rounds;
    const char* ammoType;
    int upgrade;
    int weight;
    int useTime;
    const char* useSound;
    std::optional<Text> description;
};

const SupplyRow kSupplyRows[] = {
    {1, Text::SupplyRestorative1, 50, 0, 0, "", 0, 2, 200, "drink", {}},
    {2, Text::SupplyClipA, 0, 0, 100, "A", 0, 2, 1000, "clip1", {}},
    {3, Text::SupplyRestorative2, 100, 0, 0, "", 0, 3, 200, "drink", {}},
    {4, Text::SupplyClipB, 0, 0, 50, "B", 0, 3, 1000, "clip2", {}},
    {5, Text::SupplyRestorative3, 200, 0, 0, "", 0, 5, 200, "drink", {}},
    {6, Text::SupplyUpgradeKit, 0, 0, 0, "", 1, 20, 3000, "assemble", Text::SupplyUpgradeKitAbout},
    {7, Text::SupplyClipD, 0, 0, 40, "D", 0, 5, 1000, "clip4", {}},
    {8, Text::SupplyClipE, 0, 0, 80, "E", 0, 4, 1000, "clip5", {}},
    {9, Text::SupplyInsecticideRefill, 0, 0, 100, "C", 0, 5, 1000, "clip3", {}},
    {10, Text::SupplyAntidoteHerb, 0, 1, 0, "", 0, 2, 200, "eat", {}},
    {11, Text::SupplyRestorative4, 300, 0, 0, "", 0, 6, 200, "drink", {}},
};
}  // namespace

void fillWeaponTypes(Content& c, const Texts& texts) {
    // Numbers all 50 slots, whether a row names them or not, so typeNumber always equals the
    // index. The loop runs up to size() inclusive because Array1 counts from 1.
    for (int i = 1; i <= c.weaponTypes.size(); ++i) c.weaponTypes[i].typeNumber = i;
    for (const WeaponRow& r : kWeaponRows) {
        // r.row must lie in 1..50, or Array1 stops the program with a message.
        WeaponRecord& w = c.weaponTypes[r.row];
        w.name = texts[r.name];
        // A row without a description key gets an empty text, which replaces whatever an earlier
        // fill wrote.
        w.description = r.description ? texts[*r.description] : "";
        // Every table weapon starts ungraded, so the values derived in weapon_values.cpp equal the
        // table's. For example, the pistol's effectiveAttack is 10.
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
    for (WeaponRecord& w : c.weaponTypes) w.ammo = w.capacity;
}

void fillArmorTypes(Content& c, const Texts& texts) {
    // Numbers all 50 armour slots by their index, listed or not.
    for (int i = 1; i <= c.armorTypes.size(); ++i) c.armorTypes[i].typeNumber = i;
    for (const ArmorRow& r : kArmorRows) {
        ArmorRecord& a = c.armorTypes[r.row];
        a.name = texts[r.name];
        // Armour rows have no description key, so every listed slot gets an empty one.
        a.description = "";
        a.defence = r.defence;
        a.weight = r.weight;
    }
}

void fillSupplyTypes(Content& c, const Texts& texts) {
    // Numbers all 50 supply slots by their index, listed or not.
    for (int i = 1; i <= c.supplyTypes.size(); ++i) c.supplyTypes[i].typeNumber = i;
    for (const SupplyRow& r : kSupplyRows) {
        SupplyRecord& u = c.supplyTypes[r.row];
        u.name = texts[r.name];
        u.description = r.description ? texts[*r.description] : "";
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
