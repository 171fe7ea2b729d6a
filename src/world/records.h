#pragma once
// The records of the world. Plain values: copying one copies everything it
// holds, so a copy of an area can be changed without touching the original.
// Field order follows the game's data model; the spare fields are kept so the
// records stay complete even where nothing reads them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/fixed_array.h"
#include "world/text_ref.h"

namespace vaskelith {
class Texts;

inline constexpr int kMapSize = 60;
inline constexpr int kEnemySlots = 10;
// A change record names the enemy whose body it is with one decimal digit,
// so no area of the level data may place more enemies than this.
inline constexpr int kRecordableEnemies = 9;
inline constexpr int kTrapSlots = 5;
inline constexpr int kSwitchSlots = 5;

// What a cell is beyond its floor: a way out of the area, something in the
// way, or open floor.
enum class CellKind { Open, Passage, Obstacle };
inline constexpr CellKind kPassage = CellKind::Passage;
inline constexpr CellKind kObstacle = CellKind::Obstacle;
// Where a cell is, for the weapons that work there: in water only a weapon
// made for water does.
enum class Environment { None, Water };
inline constexpr Environment kWater = Environment::Water;
// The kind of enemy a weapon is made against: an ordinary enemy is hit by
// every weapon, an insect or a vehicle only by a weapon made against it.
enum class EnemyKind { Ordinary, Insect, Vehicle };
// A gun spends ammunition; a blade does not.
enum class WeaponClass { Blade, Gun };
// The way a patrolling enemy walks now; None: it has not begun to patrol.
enum class PatrolHeading { None, East, West, South, North };
// How the level data and the developer's dumps spell a heading: east, west,
// south, north ("" for None).
const char* headingName(PatrolHeading heading);
std::optional<PatrolHeading> headingNamed(std::string_view name);

struct EnemyRecord {
    std::string name;
    std::string spareText;
    int experience = 0;
    int deathKind = 0;  // 0 vanishes, 1 leaves a body, 2 ends the chapter
    EnemyKind enemyKind = EnemyKind::Ordinary;
    int typeNumber = 0;
    int engaged = 0;
    int maxHitPoints = 0;
    int hitPoints = 0;
    int sightRange = 0;
    int attack = 0;
    int strikeCharge = 0;
    int strikeCost = 0;
    int charge = 0;
    int poisonStrength = 0;
    int movePeriod = 0;
    int patrolWest = 0;
    int patrolSouth = 0;
    int patrolEast = 0;
    int patrolNorth = 0;
    PatrolHeading heading = PatrolHeading::None;
    int x = 0;
    int y = 0;
    int spareNumber = 0;
    int lootWeapon = 0;
    int lootSupply = 0;
    int lootArmor = 0;
    int lootTool = 0;
    std::string attackSound;
    std::string deathSound;

    bool operator==(const EnemyRecord&) const = default;
};

struct WeaponRecord {
    std::string name;
    std::string description;
    int grade = 0;
    int typeNumber = 0;
    WeaponClass weaponClass = WeaponClass::Blade;
    std::string ammoType;
    Environment environment = Environment::None;  // Water: it works in water too
    EnemyKind targetKind = EnemyKind::Ordinary;   // Ordinary: made against no kind
    int ammo = 0;
    int capacity = 0;
    int attack = 0;
    int range = 0;
    int busyTime = 0;
    int weight = 0;
    std::string attackSound;
    std::string pickupSound;

    bool operator==(const WeaponRecord&) const = default;
};

struct ArmorRecord {
    std::string name;
    std::string description;
    int typeNumber = 0;
    int defence = 0;
    int weight = 0;
    int spare1 = 0;
    int spare2 = 0;
    int spare3 = 0;
    int spare4 = 0;
    std::string spareText;

    bool operator==(const ArmorRecord&) const = default;
};

struct SupplyRecord {
    std::string name;
    std::string description;
    int typeNumber = 0;
    std::string spareText;
    int healing = 0;
    int antidote = 0;
    int rounds = 0;
    std::string ammoType;
    int upgrade = 0;
    int weight = 0;
    int useTime = 0;
    int spare1 = 0;
    int spare2 = 0;
    std::string useSound;

    bool operator==(const SupplyRecord&) const = default;
};

struct TrapRecord {
    std::string name;
    std::string spareText;
    int spareNumber = 0;
    int active = 0;
    int period = 0;
    int damage = 0;
    int poisonStrength = 0;
    int x = 0;
    int y = 0;
    std::string sound;

    bool operator==(const TrapRecord&) const = default;
};

struct ToolRecord {
    std::string name;
    std::string description;
    int keyNumber = 0;
    int passwordSlot = 0;
    int spare1 = 0;
    int spare2 = 0;
    std::string sound;

    bool operator==(const ToolRecord&) const = default;
};

struct SwitchRecord {
    std::string name;
    int on = 0;
    int targetX = 0;
    int targetY = 0;
    int countdown = 0;
    int onTicks = 0;
    std::string sound;

    bool operator==(const SwitchRecord&) const = default;
};

// Item kinds, as the change log and taking number them.
enum ItemKind { kWeaponItem = 1, kSupplyItem = 2, kArmorItem = 3, kToolItem = 4 };

// Change kinds of the change log.
enum ChangeKind {
    kWeaponTaken = 1,
    kSupplyTaken = 2,
    kArmorTaken = 3,
    kToolTaken = 4,
    kLockOpened = 5,
    kBodyLeft = 6,
    kBodySearched = 7,
    kPasswordSolved = 8,
};

struct ChangeRecord {
    int areaIndex = 0;  // 0 marks a free record
    int changeKind = 0;
    int x = 0;
    int y = 0;
    int enemyNumber = 0;

    bool operator==(const ChangeRecord&) const = default;
};

struct ChapterRecord {
    std::string name;
    std::string story;
    int startX = 0;
    int startY = 0;
    std::string music;
    std::string openingSound;

    bool operator==(const ChapterRecord&) const = default;
};

// The texts of a body left where an enemy died: "<name>的尸体", in the
// container that is a body, holding its loot. Entering an area lays out
// every body of the change log again, so both come from a small cache
// rather than from the shared text table each time.
TextRef bodyObjectName(const Texts& texts, const std::string& enemyName);
TextRef bodyContainer(const Texts& texts);

struct MapCell {
    TextRef spareText;
    TextRef containerName;
    int spareNumber = 0;
    CellKind kind = CellKind::Open;
    Environment environment = Environment::None;
    int floorSound = 0;
    int stepTime = 0;
    int lockNumber = 0;
    int exitArea = 0;
    int exitX = 0;
    int exitY = 0;
    int passwordNumber = 0;
    TextRef objectName;
    int toolType = 0;
    int weaponType = 0;
    int armorType = 0;
    int supplyType = 0;
    int hazardType = 0;
    int requiredSwitch = 0;
    int switchNumber = 0;
    TextRef exitSound;
    // A dead enemy's body lies here, the container of its loot.
    bool body = false;

    bool operator==(const MapCell&) const = default;
};

// The grid of an area, indexed map[X][Y] with both from 1 to kMapSize. Only
// the cells the area uses are held: the level loader sizes the grid to the
// area's width x height, and writing a cell beyond it widens the grid. Every
// cell not held reads as an empty cell, as it did when every area had all
// 60 x 60, and two maps are equal when every cell reads the same.
class AreaMap {
public:
    static constexpr int size() { return kMapSize; }
    static constexpr bool inRange(int i) { return i >= 1 && i <= kMapSize; }

    class Column {
    public:
        MapCell& operator[](int y) const { return map_.at(x_, y); }

    private:
        friend class AreaMap;
        Column(AreaMap& map, int x) : map_(map), x_(x) {}
        AreaMap& map_;
        int x_;
    };
    class ConstColumn {
    public:
        const MapCell& operator[](int y) const { return map_.at(x_, y); }

    private:
        friend class AreaMap;
        ConstColumn(const AreaMap& map, int x) : map_(map), x_(x) {}
        const AreaMap& map_;
        int x_;
    };

    Column operator[](int x) {
        if (!inRange(x)) indexOutOfRange(x, kMapSize);
        return Column(*this, x);
    }
    ConstColumn operator[](int x) const {
        if (!inRange(x)) indexOutOfRange(x, kMapSize);
        return ConstColumn(*this, x);
    }

    // Holds at least columns x rows cells (each at most kMapSize), keeping
    // what the held cells say.
    void reserveCells(int columns, int rows);
    int heldColumns() const { return columns_; }
    int heldRows() const { return rows_; }
    std::size_t heldCells() const { return cells_.size(); }

    bool operator==(const AreaMap& other) const;

private:
    MapCell& at(int x, int y);
    const MapCell& at(int x, int y) const;
    std::size_t offset(int x, int y) const {
        return static_cast<std::size_t>(x - 1) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(y - 1);
    }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<MapCell> cells_;  // column by column, rows_ cells each
};

struct AreaRecord {
    std::string name;
    int width = 0;
    int height = 0;
    int soundSet = 0;
    int combatZone = 0;
    AreaMap map;
    Array1<EnemyRecord, kEnemySlots> enemies;
    Array1<TrapRecord, kTrapSlots> traps;
    Array1<SwitchRecord, kSwitchSlots> switches;
    std::string music;

    bool inside(int x, int y) const { return x >= 1 && x <= width && y >= 1 && y <= height; }
    MapCell& cell(int x, int y) { return map[x][y]; }
    const MapCell& cell(int x, int y) const { return map[x][y]; }

    bool operator==(const AreaRecord&) const = default;
};

}  // namespace vaskelith
