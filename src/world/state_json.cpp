/*
 * Renders the game's records and the whole game state as JSON text by hand. Each toJson overload
 * feeds its record's fields through the Object builder, which only appends to a string, so the
 * output keeps the order of the calls. Enums go out as short names through nameOf. Nested records
 * and arrays are first built as finished JSON strings and then spliced in with raw. Slot arrays
 * and map cells are filtered: slots with an empty name and cells equal to a default MapCell are
 * left out, and each one kept carries its position as an extra leading field.
 */
#include "world/state_json.h"

#include <cstdio>

#include "world/preferences.h"

namespace vaskelith {

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

namespace {
// Builds one JSON object field by field, in the order the fields are given.
class Object {
public:
    Object& field(const char* name, int value) { return raw(name, std::to_string(value)); }
    Object& field(const char* name, const std::string& value) { return raw(name, jsonString(value)); }
    Object& field(const char* name, const char* value) { return raw(name, jsonString(value)); }
    // Appends a field whose value is already JSON text. text_ holds just "{" until the first
    // field, so a size above 1 means a field is present and a comma goes first: field("a", 1) then
    // field("b", 2) give {"a": 1, "b": 2 before done adds the closing brace. The name is written
    // unescaped, and every name passed in this file is a plain literal.
    Object& raw(const char* name, const std::string& json) {
        text_ += (text_.size() > 1 ? ", \"" : "\"") + std::string(name) + "\": " + json;
        return *this;
    }
    std::string done() const { return text_ + "}"; }

private:
    std::string text_ = "{";
};

// The kinds the rules compare, spelt for a developer reading a dump.
const char* nameOf(CellKind kind) {
    // Open gives the empty string, so an ordinary cell shows "kind": "". A value outside the three
    // enumerators falls through to the same empty string.
    switch (kind) {
        case CellKind::Open: break;
        case CellKind::Passage: return "passage";
        case CellKind::Obstacle: return "obstacle";
    }
    return "";
}

// Every environment other than Water is written as the empty string.
const char* nameOf(Environment environment) { return environment == Environment::Water ? "water" : ""; }

// Ordinary enemies, like any unlisted value, are written as the empty string.
const char* nameOf(EnemyKind kind) {
    switch (kind) {
        case EnemyKind::Ordinary: break;
        case EnemyKind::Insect: return "insect";
        case EnemyKind::Vehicle: return "vehicle";
    }
    return "";
}

// Any class other than Gun is written as "blade".
const char* nameOf(WeaponClass weaponClass) { return weaponClass == WeaponClass::Gun ? "gun" : "blade"; }

template <typename Array>
std::string list(const Array& items) {
    std::string out = "[";
    bool first = true;
    for (const auto& item : items) {
        out += (first ? "" : ", ") + toJson(item);
        first = false;
    }
    return out + "]";
}

// Reads items[1] through items[size()], the same 1-based indexing the slot loops use.
std::string intList(const Array1<int, kPasswordCount>& items) {
    std::string out = "[";
    for (int i = 1; i <= items.size(); ++i) out += (i > 1 ? ", " : "") + std::to_string(items[i]);
    return out + "]";
}

template <typename Array>
std::string slotList(const Array& slots, const char* extraName = nullptr) {
    (void)extraName;
    std::string out = "[";
    bool first = true;
    for (int i = 1; i <= slots.size(); ++i) {
        if (slots[i].name.empty()) continue;
        std::string record = toJson(slots[i]);
        record = "{\"slot\": " + std::to_string(i) + ", " + record.substr(1);
        out += (first ? "" : ", ") + record;
        first = false;
    }
    return out + "]";
}
}  // namespace

std::string toJson(const MapCell& c) {
    return Object()
        .field("spareText", c.spareText)
        .field("containerName", c.containerName)
        .field("spareNumber", c.spareNumber)
        .field("kind", nameOf(c.kind))
        .field("environment", nameOf(c.environment))
        .field("floorSound", c.floorSound)
        .field("stepTime", c.stepTime)
        .field("lockNumber", c.lockNumber)
        .field("exitArea", c.exitArea)
        .field("exitX", c.exitX)
        .field("exitY", c.exitY)
        .field("passwordNumber", c.passwordNumber)
        .field("objectName", c.objectName)
        .field("toolType", c.toolType)
        .field("weaponType", c.weaponType)
        .field("armorType", c.armorType)
        .field("supplyType", c.supplyType)
        .field("hazardType", c.hazardType)
        .field("requiredSwitch", c.requiredSwitch)
        .field("switchNumber", c.switchNumber)
        .field("exitSound", c.exitSound)
        .done();
}

// The heading goes out through headingName and the enemy kind through nameOf, so an ordinary enemy
// shows an empty enemyKind.
std::string toJson(const EnemyRecord& e) {
    return Object()
        .field("name", e.name)
        .field("spareText", e.spareText)
        .field("experience", e.experience)
        .field("deathKind", e.deathKind)
        .field("enemyKind", nameOf(e.enemyKind))
        .field("typeNumber", e.typeNumber)
        .field("engaged", e.engaged)
        .field("maxHitPoints", e.maxHitPoints)
        .field("hitPoints", e.hitPoints)
        .field("sightRange", e.sightRange)
        .field("attack", e.attack)
        .field("strikeCharge", e.strikeCharge)
        .field("strikeCost", e.strikeCost)
        .field("charge", e.charge)
        .field("poisonStrength", e.poisonStrength)
        .field("movePeriod", e.movePeriod)
        .field("patrolWest", e.patrolWest)
        .field("patrolSouth", e.patrolSouth)
        .field("patrolEast", e.patrolEast)
        .field("patrolNorth", e.patrolNorth)
        .field("heading", headingName(e.heading))
        .field("x", e.x)
        .field("y", e.y)
        .field("spareNumber", e.spareNumber)
        .field("lootWeapon", e.lootWeapon)
        .field("lootSupply", e.lootSupply)
        .field("lootArmor", e.lootArmor)
        .field("lootTool", e.lootTool)
        .field("attackSound", e.attackSound)
        .field("deathSound", e.deathSound)
        .done();
}

// A weapon whose environment is not Water and whose target kind is Ordinary writes empty strings
// for both of those fields.
std::string toJson(const WeaponRecord& w) {
    return Object()
        .field("name", w.name)
        .field("description", w.description)
        .field("grade", w.grade)
        .field("typeNumber", w.typeNumber)
        .field("weaponClass", nameOf(w.weaponClass))
        .field("ammoType", w.ammoType)
        .field("environment", nameOf(w.environment))
        .field("targetKind", nameOf(w.targetKind))
        .field("ammo", w.ammo)
        .field("capacity", w.capacity)
        .field("attack", w.attack)
        .field("range", w.range)
        .field("busyTime", w.busyTime)
        .field("weight", w.weight)
        .field("attackSound", w.attackSound)
        .field("pickupSound", w.pickupSound)
        .done();
}

std::string toJson(const ArmorRecord& a) {
    return Object()
        .field("name", a.name)
        .field("description", a.description)
        .field("typeNumber", a.typeNumber)
        .field("defence", a.defence)
        .field("weight", a.weight)
        .field("spare1", a.spare1)
        .field("spare2", a.spare2)
        .field("spare3", a.spare3)
        .field("spare4", a.spare4)
        .field("spareText", a.spareText)
        .done();
}

std::string toJson(const SupplyRecord& u) {
    return Object()
        .field("name", u.name)
        .field("description", u.description)
        .field("typeNumber", u.typeNumber)
        .field("spareText", u.spareText)
        .field("healing", u.healing)
        .field("antidote", u.antidote)
        .field("rounds", u.rounds)
        .field("ammoType", u.ammoType)
        .field("upgrade", u.upgrade)
        .field("weight", u.weight)
        .field("useTime", u.useTime)
        .field("spare1", u.spare1)
        .field("spare2", u.spare2)
        .field("useSound", u.useSound)
        .done();
}

std::string toJson(const TrapRecord& t) {
    return Object()
        .field("name", t.name)
        .field("spareText", t.spareText)
        .field("spareNumber", t.spareNumber)
        .field("active", t.active)
        .field("period", t.period)
        .field("damage", t.damage)
        .field("poisonStrength", t.poisonStrength)
        .field("x", t.x)
        .field("y", t.y)
        .field("sound", t.sound)
        .done();
}

std::string toJson(const ToolRecord& t) {
    return Object()
        .field("name", t.name)
        .field("description", t.description)
        .field("keyNumber", t.keyNumber)
        .field("passwordSlot", t.passwordSlot)
        .field("spare1", t.spare1)
        .field("spare2", t.spare2)
        .field("sound", t.sound)
        .done();
}

std::string toJson(const SwitchRecord& w) {
    return Object()
        .field("name", w.name)
        .field("on", w.on)
        .field("targetX", w.targetX)
        .field("targetY", w.targetY)
        .field("countdown", w.countdown)
        .field("onTicks", w.onTicks)
        .field("sound", w.sound)
        .done();
}

std::string toJson(const ChangeRecord& c) {
    return Object()
        .field("areaIndex", c.areaIndex)
        .field("changeKind", c.changeKind)
        .field("x", c.x)
        .field("y", c.y)
        .field("enemyNumber", c.enemyNumber)
        .done();
}

// Writes only the cells that differ from a default-constructed MapCell, so blank cells add nothing
// to the dump. Both coordinates run from 1 to kMapSize with x in the outer loop, so the list goes
// column by column from (1, 1).
std::string areaToJson(const AreaRecord& area, int index) {
    const MapCell blank{};
    std::string cells = "[";
    bool first = true;
    for (int x = 1; x <= kMapSize; ++x) {
        for (int y = 1; y <= kMapSize; ++y) {
            const MapCell& cell = area.map[x][y];
            if (cell == blank) continue;
            // substr(1) drops the cell's opening brace so that x and y join the same object: {"x":
            // 2, "y": 5, "spareText": ...}.
            cells += (first ? "{\"x\": " : ", {\"x\": ") + std::to_string(x) + ", \"y\": " + std::to_string(y) + ", " +
                     toJson(cell).substr(1);
            first = false;
        }
    }
    cells += "]";
    Object object;
    // An index of 0 leaves the field out; stateToJson passes 0 for the current area, whose number
    // it writes separately as currentAreaIndex.
    if (index > 0) object.field("index", index);
    return object.field("name", area.name)
        .field("width", area.width)
        .field("height", area.height)
        .field("soundSet", area.soundSet)
        .field("combatZone", area.combatZone)
        .field("music", area.music)
        .raw("cells", cells)
        .raw("enemies", slotList(area.enemies))
        .raw("traps", slotList(area.traps))
        .raw("switches", slotList(area.switches))
        .done();
}

// Writes the state and the preferences as one flat object, with preference fields such as musicOff
// and the volumes placed among the state fields. The field order is the order of the calls below.
std::string stateToJson(const GameState& s, const Preferences& p) {
    std::string saveLines = "[";
    for (int i = 1; i <= s.saveLines.size(); ++i) saveLines += (i > 1 ? ", " : "") + jsonString(s.saveLines[i]);
    saveLines += "]";
    return Object()
        .field("musicOff", p.musicOff)
        .field("currentMusic", s.currentMusic)
        .field("playerBusy", s.playerBusy)
        .field("chapterCount", s.chapterCount)
        .field("moveKind", s.moveKind)
        .raw("currentWeapon", toJson(s.currentWeapon))
        .field("playerX", s.playerX)
        .field("playerY", s.playerY)
        .raw("currentArea", areaToJson(s.currentArea, 0))
        .field("speed", s.speed)
        .raw("currentArmor", toJson(s.currentArmor))
        .field("hitPoints", s.hitPoints)
        .field("poison", s.poison)
        .field("playerName", s.playerName)
        .field("infoTitle", s.infoTitle)
        .field("infoText", s.infoText)
        .field("enemyTicks", s.enemyTicks)
        .field("gameCompleted", s.gameCompleted)
        .raw("currentTool", toJson(s.currentTool))
        .field("toolSlot", s.toolSlot)
        .raw("toolSlots", list(s.toolSlots))
        .raw("changeLog", list(s.changeLog))
        .raw("passwords", intList(s.passwords))
        .raw("supplySlots", list(s.supplySlots))
        .raw("weaponSlots", list(s.weaponSlots))
        .raw("armorSlots", list(s.armorSlots))
        .raw("currentSupply", toJson(s.currentSupply))
        .field("selectedCategory", s.selectedCategory)
        .field("weaponSlot", s.weaponSlot)
        .field("supplySlot", s.supplySlot)
        .field("armorSlot", s.armorSlot)
        .field("load", s.load)
        .field("experience", s.experience)
        .field("level", s.level)
        .field("currentChapter", s.currentChapter)
        .field("instantInfoOff", p.instantInfoOff)
        .field("hitPointReportOff", p.hitPointReportOff)
        .field("maxLoad", s.maxLoad)
        .field("currentAreaIndex", s.currentAreaIndex)
        .raw("saveLines", saveLines)
        .field("difficulty", s.difficulty)
        .field("experienceToNext", s.experienceToNext)
        .field("maxHitPoints", s.maxHitPoints)
        .field("musicVolume", p.musicVolume)
        .field("effectsVolume", p.effectsVolume)
        .done();
}

}  // namespace vaskelith
