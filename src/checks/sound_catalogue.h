#pragma once
// Every sound effect and music name the game can ask for, derived from the
// type tables, the chapter table, the level data and the naming rules — so
// that a check can find a file for each.

#include <set>
#include <string>

namespace vaskelith {

struct SoundCatalogue {
    std::set<std::string> effects;
    std::set<std::string> music;
};

SoundCatalogue requestableSounds();

}  // namespace vaskelith
