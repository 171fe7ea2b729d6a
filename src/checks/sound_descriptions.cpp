/*
 * Gives each effect name from requestableSounds a group and a description for the sound list.
 * usersOfSounds walks the content the way the catalogue does and maps each sound to the names of
 * the things that play it. Describer tries the fixed cues, then movement names, then alarms, then
 * the content's own sounds, and the first match wins. A name that nothing matches stays in the
 * Interface group with an empty description. The list is then stably sorted by group and by name
 * in natural order.
 */
#include "checks/sound_descriptions.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "chapters/chapter_life.h"
#include "chapters/level_data.h"
#include "checks/sound_catalogue.h"
#include "sound/sound_names.h"
#include "types/type_tables.h"
#include "world/game_state.h"
#include "world/resets.h"

namespace vaskelith {

namespace {
using Names = std::map<std::string, std::set<std::string>>;  // sound, what plays it

// What the content plays each sound for: the names the player knows the
// things by.
struct Users {
    // Each map is keyed by the sound as the record stores it. weaponStems holds the stem, to which
    // the hit and miss endings are added.
    Names strikes, deaths, weaponStems, weaponPickups, supplies, hazards, switches, tools;
    Names passages, containers;           // by the sound of passing or opening them
    // When two chapters share an opening sound, the later chapter's number overwrites the earlier
    // one.
    std::map<std::string, int> openings;  // sound, chapter
};

Users usersOfSounds(const Texts& t, const Content& content) {
    Users u;
    // The state is built over the content passed in, so the names shown come from that content.
    const std::unique_ptr<GameState> state = createGameState(content);
    GameState& s = *state;
    for (const EnemyRecord& e : s.content().enemyTypes) {
        if (e.name.empty()) continue;
        u.strikes[e.attackSound].insert(e.name);
        u.deaths[e.deathSound].insert(e.name);
    }
    for (const WeaponRecord& w : s.content().weaponTypes) {
        if (w.name.empty()) continue;
        u.weaponStems[w.attackSound].insert(w.name);
        u.weaponPickups[w.pickupSound].insert(w.name);
    }
    for (const SupplyRecord& x : s.content().supplyTypes)
        if (!x.name.empty()) u.supplies[x.useSound].insert(x.name);
    for (const TrapRecord& x : s.content().trapTypes)
        if (!x.name.empty()) u.hazards[x.sound].insert(x.name);
    for (const SwitchRecord& x : s.content().switchTypes)
        if (!x.name.empty()) u.switches[x.sound].insert(x.name);
    for (const ToolRecord& x : s.content().toolTypes)
        if (!x.name.empty()) u.tools[x.sound].insert(x.name);
    for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
        if (!content.chapters[chapter].openingSound.empty()) u.openings[content.chapters[chapter].openingSound] = chapter;
        resetChapter(s);
        fillChapterAreas(s, chapter);
        for (const AreaRecord& area : s.areas)
            for (int x = 1; x <= area.width; ++x)
                for (int y = 1; y <= area.height; ++y) {
                    const MapCell& cell = area.map[x][y];
                    if (cell.exitSound.empty()) continue;
                    // A cell with an exit sound counts as a passage only when its kind is
                    // kPassage; every other kind counts as a container.
                    Names& names = cell.kind == kPassage ? u.passages : u.containers;
                    // Exits with no object name are all gathered under the one unnamed text.
                    names[cell.exitSound].insert(cell.objectName.empty() ? t[Text::SurveyExitUnnamed]
                                                                         : std::string(cell.objectName));
                }
    }
    return u;
}

// The number that follows `stem` and ends the name, if that is its shape.
std::optional<int> numberAfter(const std::string& name, const std::string& stem) {
    // The name must be longer than the stem and begin with it, so "step" alone gives nothing.
    // Every character after the stem must be a digit, so "step12" gives 12 and "step1a" gives
    // nothing.
    if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) return std::nullopt;
    const std::string digits = name.substr(stem.size());
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    return std::stoi(digits);
}

const std::set<std::string>* usersOf(const Names& names, const std::string& sound) {
    const auto found = names.find(sound);
    return found == names.end() ? nullptr : &found->second;
}

class Describer {
public:
    Describer(const Texts& t, const Users& u) : t_(t), u_(u) {}

    DescribedSound describe(const std::string& name) const {
        DescribedSound d{name, SoundGroup::Interface, ""};
        // The first check that returns true has already filled d. The fallback keeps the Interface
        // group and an empty description.
        if (fixed(name, d) || moving(name, d) || alarm(name, d) || bySounds(name, d)) return d;
        return d;
    }

private:
    // A few names teach the sound; a long list would only hide it.
    std::string joined(const std::set<std::string>& names) const {
        // With seven users, the first six are joined, and the seventh turn returns the "more" text
        // around them. With exactly six, the loop ends and the plain list is returned.
        constexpr std::size_t kNamesSaid = 6;
        std::string out;
        std::size_t said = 0;
        for (const std::string& n : names) {
            if (said == kNamesSaid) return t_.format(Text::AllSoundsMore, {{"list", out}});
            // The join text goes between names, never before the first.
            out += (out.empty() ? "" : t_[Text::AllSoundsJoin]) + n;
            ++said;
        }
        return out;
    }

    void set(DescribedSound& d, SoundGroup group, std::string text) const {
        d.group = group;
        d.description = std::move(text);
    }

    bool fixed(const std::string& name, DescribedSound& d) const {
        // Built once on first use. "wait" is listed here because the catalogue adds it as an
        // effect through the sound test.
        static const std::map<std::string, std::pair<SoundGroup, Text>> kFixed = {
            {"button", {SoundGroup::Interface, Text::SoundDescButton}},
            {"busytick", {SoundGroup::Interface, Text::SoundDescBusyTick}},
            {"empty", {SoundGroup::Weapons, Text::SoundEmptyHand}},
            {"barrier", {SoundGroup::Moving, Text::SoundObstacle}},
            {"die0", {SoundGroup::Enemies, Text::SoundDescPlayerDies}},
            {"ban", {SoundGroup::Interface, Text::SoundForbidden}},
            {"nobullet", {SoundGroup::Weapons, Text::SoundNoAmmunition}},
            {"cant", {SoundGroup::Interface, Text::SoundCannot}},
            {"lock1", {SoundGroup::ExitsAndLocks, Text::SoundExitLocked}},
            {"lock2", {SoundGroup::ExitsAndLocks, Text::SoundContainerLocked}},
            {"getthing", {SoundGroup::Items, Text::SoundDescGotSupply}},
            {"getarmor", {SoundGroup::Items, Text::SoundGotArmour}},
            {"check", {SoundGroup::Interface, Text::SoundDescReport}},
            {"change", {SoundGroup::Interface, Text::SoundDescChange}},
            {"nochange", {SoundGroup::Interface, Text::SoundDescNoChange}},
            {"convert", {SoundGroup::Interface, Text::SoundDescCategory}},
            {"save", {SoundGroup::Interface, Text::SoundDescSaved}},
            {"finish", {SoundGroup::Interface, Text::SoundDescLoaded}},
            {"error", {SoundGroup::Interface, Text::SoundDescError}},
            {"heartbeat", {SoundGroup::Interface, Text::SoundHeartbeat}},
            {"wait", {SoundGroup::Interface, Text::SoundWaiting}},
            {kMusicVolumeSample, {SoundGroup::Interface, Text::SoundDescMusicSample}},
        };
        const auto found = kFixed.find(name);
        if (found == kFixed.end()) return false;
        set(d, found->second.first, t_[found->second.second]);
        return true;
    }

    // Sound set 0 reads as the small space, and any other value as the large one.
    std::string space(int soundSet) const { return t_[soundSet == 0 ? Text::SoundSpaceSmall : Text::SoundSpaceLarge]; }

    std::string floor(int floorSound) const {
        static const Text kFloors[kFloorSounds] = {
            Text::SoundFloorHard,   Text::SoundFloorSnow,  Text::SoundFloorWood,  Text::SoundFloorCarpet,
            Text::SoundFloorTunnel, Text::SoundFloorWater, Text::SoundFloorStone, Text::SoundFloorMetal,
            Text::SoundFloorGravel, Text::SoundFloorGrass};
        // The index must lie in 0..kFloorSounds-1; moving() keeps it there with a modulo.
        return t_[kFloors[floorSound]];
    }

    // Steps, jumps, the edge and things put down: the floor and the space.
    bool moving(const std::string& name, DescribedSound& d) const {
        // A step number packs both space and floor as space*kFloorSounds + floor. A number of
        // kFloorSounds + 3 gives floor index 3 (carpet) in space 1, which reads as large.
        const auto step = [&](int n, Text text) {
            set(d, SoundGroup::Moving,
                t_.format(text, {{"floor", floor(n % kFloorSounds)}, {"space", space(n / kFloorSounds)}}));
            return true;
        };
        const auto inSpace = [&](int n, SoundGroup group, Text text) {
            set(d, group, t_.format(text, {{"space", space(n)}}));
            return true;
        };
        if (const auto n = numberAfter(name, "beepstep")) return step(*n, Text::SoundDescSomethingHere);
        if (const auto n = numberAfter(name, "step")) return step(*n, Text::SoundDescStep);
        if (const auto n = numberAfter(name, "beepjump"))
            return inSpace(*n, SoundGroup::Moving, Text::SoundDescJumpOnto);
        if (const auto n = numberAfter(name, "jump")) return inSpace(*n, SoundGroup::Moving, Text::SoundDescJump);
        if (const auto n = numberAfter(name, "hitwall")) return inSpace(*n, SoundGroup::Moving, Text::SoundDescEdge);
        if (const auto n = numberAfter(name, "dumpweapon"))
            return inSpace(*n, SoundGroup::Items, Text::SoundDescDropWeapon);
        if (const auto n = numberAfter(name, "dumpthing"))
            return inSpace(*n, SoundGroup::Items, Text::SoundDescDropSupply);
        if (const auto n = numberAfter(name, "dumparmor"))
            return inSpace(*n, SoundGroup::Items, Text::SoundDescDropArmour);
        // Any number after "dumpwater" is accepted, and the description ignores it.
        if (numberAfter(name, "dumpwater")) {
            set(d, SoundGroup::Items, t_[Text::SoundDescDropWater]);
            return true;
        }
        return false;
    }

    bool alarm(const std::string& name, DescribedSound& d) const {
        // Once a name parses as an alarm, it must still equal the plain in-reach form or one
        // side's form. Otherwise this returns false and the content checks get their turn.
        const std::optional<int> distance = alarmDistance(name);
        if (!distance) return false;
        const std::string n = decimal(*distance);
        if (name == alarmSound(*distance)) {
            set(d, SoundGroup::Alarms, t_.format(Text::SoundDescAlarmInReach, {{"n", n}}));
            return true;
        }
        static const std::pair<AlarmSide, Text> kSides[] = {{AlarmSide::Right, Text::SoundSideEast},
                                                            {AlarmSide::Left, Text::SoundSideWest},
                                                            {AlarmSide::Up, Text::SoundSideNorth},
                                                            {AlarmSide::Down, Text::SoundSideSouth}};
        for (const auto& [side, text] : kSides)
            if (name == alarmSound(*distance, side)) {
                set(d, SoundGroup::Alarms, t_.format(Text::SoundDescAlarmOutOfReach, {{"n", n}, {"side", t_[text]}}));
                return true;
            }
        return false;
    }

    // Sounds named by the content: said with the names of what plays them.
    bool bySounds(const std::string& name, DescribedSound& d) const {
        // named returns false when no content plays the sound, so the next rule is tried.
        const auto named = [&](const Names& names, const std::string& sound, SoundGroup group, Text text) {
            const std::set<std::string>* users = usersOf(names, sound);
            if (users == nullptr) return false;
            set(d, group, t_.format(text, {{"names", joined(*users)}}));
            return true;
        };
        if (named(u_.strikes, name, SoundGroup::Enemies, Text::SoundDescEnemyStrike)) return true;
        if (named(u_.deaths, name, SoundGroup::Enemies, Text::SoundDescEnemyDeath)) return true;
        for (const auto& [ending, text] : {std::pair{std::string("suc"), Text::SoundDescWeaponHit},
                                           std::pair{std::string("los"), Text::SoundDescWeaponMiss}}) {
            // The length check leaves a non-empty stem once "suc" or "los" is cut off.
            if (name.size() > ending.size() && name.ends_with(ending) &&
                named(u_.weaponStems, name.substr(0, name.size() - ending.size()), SoundGroup::Weapons, text))
                return true;
        }
        if (named(u_.weaponPickups, name, SoundGroup::Weapons, Text::SoundDescGotWeapon)) return true;
        if (named(u_.tools, name, SoundGroup::Items, Text::SoundDescGotTool)) return true;
        if (named(u_.supplies, name, SoundGroup::Items, Text::SoundDescUseSupply)) return true;
        if (named(u_.hazards, name, SoundGroup::Hazards, Text::SoundDescHazardHurts)) return true;
        // The hurt rule runs first, so a hazard sound that itself ends in '0' is described as
        // hurting. Only other names ending in '0' are looked up as warnings, with that 0 removed.
        if (name.ends_with('0') &&
            named(u_.hazards, name.substr(0, name.size() - 1), SoundGroup::Hazards, Text::SoundDescHazardNear))
            return true;
        // The on and off names are rebuilt from each switch sound, and the first switch sound
        // whose form matches decides the result.
        for (const auto& [sound, names] : u_.switches) {
            if (name == switchOnSound(sound))
                return named(u_.switches, sound, SoundGroup::ExitsAndLocks, Text::SoundDescSwitchOn);
            if (name == switchOffSound(sound))
                return named(u_.switches, sound, SoundGroup::ExitsAndLocks, Text::SoundDescSwitchOff);
        }
        if (named(u_.passages, name, SoundGroup::ExitsAndLocks, Text::SoundDescExit)) return true;
        if (named(u_.containers, name, SoundGroup::ExitsAndLocks, Text::SoundDescOpen)) return true;
        // Every tool sound is tried against every passage and container sound, and the tool's own
        // names fill the "tool" slot.
        for (const auto& [tool, tools] : u_.tools)
            for (const Names* opened : {&u_.passages, &u_.containers})
                for (const auto& [exit, exits] : *opened)
                    if (name == unlockSound(tool, exit)) {
                        set(d, SoundGroup::ExitsAndLocks,
                            t_.format(Text::SoundDescUnlock, {{"tool", joined(tools)}, {"names", joined(exits)}}));
                        return true;
                    }
        // Opening sounds are tried last and are shown with their chapter number.
        if (const auto found = u_.openings.find(name); found != u_.openings.end()) {
            set(d, SoundGroup::Interface, t_.format(Text::SoundDescOpening, {{"n", decimal(found->second)}}));
            return true;
        }
        return false;
    }

    const Texts& t_;
    const Users& u_;
};

// Letters compared as letters, runs of digits as numbers: alarm2 before alarm10.
bool naturalLess(const std::string& a, const std::string& b) {
    // Runs of digits are compared by value and other characters one by one, so "alarm2" and
    // "alarm10" meet digits at index 5 and 2 < 10 decides. "a01" and "a1" compare equal.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = std::isdigit(static_cast<unsigned char>(a[i])) != 0;
        const bool db = std::isdigit(static_cast<unsigned char>(b[j])) != 0;
        if (da && db) {
            std::size_t ei = a.find_first_not_of("0123456789", i);
            std::size_t ej = b.find_first_not_of("0123456789", j);
            if (ei == std::string::npos) ei = a.size();
            if (ej == std::string::npos) ej = b.size();
            const long na = std::stol(a.substr(i, ei - i));
            const long nb = std::stol(b.substr(j, ej - j));
            if (na != nb) return na < nb;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i;
        ++j;
    }
    // When one side runs out, the side with less left over sorts first: "step" before "step1".
    return a.size() - i < b.size() - j;
}
}  // namespace

std::vector<DescribedSound> describedSounds(const Texts& texts, const Content& content) {
    const Users users = usersOfSounds(texts, content);
    const Describer describer(texts, users);
    std::vector<DescribedSound> out;
    // Only effects are described; the catalogue's music names are not listed.
    for (const std::string& name : requestableSounds().effects) out.push_back(describer.describe(name));
    // Groups sort by their enum value, which follows kSoundGroups. The stable sort keeps set order
    // for names that naturalLess treats as equal.
    std::stable_sort(out.begin(), out.end(), [](const DescribedSound& a, const DescribedSound& b) {
        if (a.group != b.group) return static_cast<int>(a.group) < static_cast<int>(b.group);
        return naturalLess(a.name, b.name);
    });
    return out;
}

Text soundGroupName(SoundGroup group) {
    switch (group) {
        case SoundGroup::Moving: return Text::SoundGroupMoving;
        case SoundGroup::Alarms: return Text::SoundGroupAlarms;
        case SoundGroup::ExitsAndLocks: return Text::SoundGroupExits;
        case SoundGroup::Weapons: return Text::SoundGroupWeapons;
        case SoundGroup::Enemies: return Text::SoundGroupEnemies;
        case SoundGroup::Hazards: return Text::SoundGroupHazards;
        case SoundGroup::Items: return Text::SoundGroupItems;
        case SoundGroup::Interface: return Text::SoundGroupInterface;
    }
    // Reached only for a value outside the enum's listed cases.
    return Text::SoundGroupInterface;
}

}  // namespace vaskelith
