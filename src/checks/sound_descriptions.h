#pragma once
// Every sound effect the game can play, with what it tells the player, so
// that each one can be learnt before it is met: the list "全部音效" of the
// sound test and `vaskelith-sim --list-sounds`. The names come from the
// catalogue; a description is read off the name and the content that uses
// it (the enemies that strike with it, the exits that sound with it).

#include <string>
#include <vector>

#include "types/type_tables.h"
#include "world/texts.h"

namespace vaskelith {

// The groups in the order the list shows them.
enum class SoundGroup { Moving, Alarms, ExitsAndLocks, Weapons, Enemies, Hazards, Items, Interface };
inline constexpr SoundGroup kSoundGroups[] = {SoundGroup::Moving,  SoundGroup::Alarms,   SoundGroup::ExitsAndLocks,
                                              SoundGroup::Weapons, SoundGroup::Enemies,  SoundGroup::Hazards,
                                              SoundGroup::Items,   SoundGroup::Interface};

struct DescribedSound {
    std::string name;
    SoundGroup group = SoundGroup::Interface;
    std::string description;  // "" when the game has no word for it
};

// Every effect of the catalogue, by group, then by name with its numbers in
// their order (alarm2 before alarm10).
// The texts and the content must be of one language.
std::vector<DescribedSound> describedSounds(const Texts& texts, const Content& content = builtInContent());

// The heading of a group in the list.
Text soundGroupName(SoundGroup group);

}  // namespace vaskelith
