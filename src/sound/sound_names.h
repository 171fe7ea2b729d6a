#pragma once
// The names of the sound effects the game builds while it runs: a stem joined
// to a number or a suffix. The rules that play them, the catalogue of every
// sound the game can ask for and the sound generator that makes the files all
// spell a name through these functions, so a name asked for is a name made.
// Standard library only: the generator includes this without the game.

#include <cstddef>
#include <optional>
#include <string>

#include "world/decimal.h"

namespace vaskelith {

// A floor sound is one digit: the tens of a step's number are the sound set.
inline constexpr int kFloorSounds = 10;
// Water: steps in it splash, no one jumps out of it, and whatever is dropped
// into it splashes too.
inline constexpr int kWaterFloor = 5;

inline std::string stepSound(int soundSet, int floor) { return "step" + decimal(kFloorSounds * soundSet + floor); }
inline std::string jumpSound(int soundSet) { return "jump" + decimal(soundSet); }
// The cue that the cell reached holds something rides on the step or the
// landing itself.
inline std::string beepStepSound(int soundSet, int floor) { return "beep" + stepSound(soundSet, floor); }
inline std::string beepJumpSound(int soundSet) { return "beep" + jumpSound(soundSet); }
// A step or jump off the edge of the area.
inline std::string hitWallSound(int soundSet) { return "hitwall" + decimal(soundSet); }

// The side an enemy out of reach stands on, as the letter its alarm ends in:
// right is east, up is north.
enum class AlarmSide : char { Right = 'r', Left = 'l', Up = 'u', Down = 'd' };
inline constexpr AlarmSide kAlarmSides[] = {AlarmSide::Right, AlarmSide::Left, AlarmSide::Up, AlarmSide::Down};

inline constexpr char kAlarmStem[] = "alarm";
// An enemy within reach of the weapon in hand: the distance alone.
inline std::string alarmSound(int distance) { return kAlarmStem + decimal(distance); }
// An enemy that sees the player from out of reach also tells its side.
inline std::string alarmSound(int distance, AlarmSide side) { return alarmSound(distance) + static_cast<char>(side); }
// The distance an alarm's name tells; nothing for a name that is no alarm.
inline std::optional<int> alarmDistance(const std::string& name) {
    const std::string stem = kAlarmStem;
    if (name.compare(0, stem.size(), stem) != 0) return std::nullopt;
    const std::size_t end = name.find_first_not_of("0123456789", stem.size());
    const std::string digits = name.substr(stem.size(), end - stem.size());
    if (digits.empty()) return std::nullopt;
    return std::stoi(digits);
}

// What is heard when an item is put down: the kind of item, or the water it
// falls into, whatever it was.
enum class DropSound { Weapon, Supply, Armor, Water };
inline constexpr DropSound kDropSounds[] = {DropSound::Weapon, DropSound::Supply, DropSound::Armor, DropSound::Water};
inline std::string dropSound(DropSound what, int soundSet) {
    const char* stem = "dumpwater";
    switch (what) {
        case DropSound::Weapon: stem = "dumpweapon"; break;
        case DropSound::Supply: stem = "dumpthing"; break;
        case DropSound::Armor: stem = "dumparmor"; break;
        case DropSound::Water: break;
    }
    return stem + decimal(soundSet);
}

// A weapon's attack sound is a stem with one ending for a hit, one for a miss.
inline std::string attackHitSound(const std::string& attackStem) { return attackStem + "suc"; }
inline std::string attackMissSound(const std::string& attackStem) { return attackStem + "los"; }

// A switch pressed, and a switch that turns itself off.
inline std::string switchOnSound(const std::string& switchSound) { return switchSound + "on"; }
inline std::string switchOffSound(const std::string& switchSound) { return switchSound + "off"; }

// The warning of a working hazard next to the player (on it, the hazard's
// own sound plays).
inline std::string hazardWarningSound(const std::string& hazardSound) { return hazardSound + "0"; }

// A lock opened: the tool's sound, then the sound of what it opened.
inline std::string unlockSound(const std::string& toolSound, const std::string& exitSound) {
    return toolSound + exitSound;
}

}  // namespace vaskelith
