/*
 * Registers every generated effect and music piece under its name, fills both lists once through
 * the add functions in a fixed order, and turns raw renders into mastered sound. Registration
 * throws on a name already used within its kind, and lookups scan each list in insertion order.
 * Effects are mastered by their family; a music piece keeps its bar counts and only its samples
 * are mastered.
 */
#include "soundgen/catalogue.h"

#include <stdexcept>

#include "soundgen/mastering.h"
#include "soundgen/recipes.h"

namespace vaskelith::soundgen {

void Catalogue::effect(std::string name, Family family, double maxSeconds, std::function<Stereo(Rng&)> fn) {
    // The check runs before the push, so a second registration of a name leaves the first entry as
    // it was.
    if (findEffect(name)) throw std::logic_error("effect named twice: " + name);
    effects_.push_back({std::move(name), family, maxSeconds, std::move(fn)});
}

void Catalogue::music(std::string name, bool loop, std::function<MusicPiece()> fn) {
    if (findMusic(name)) throw std::logic_error("music named twice: " + name);
    music_.push_back({std::move(name), loop, std::move(fn)});
}

const EffectEntry* Catalogue::findEffect(const std::string& name) const {
    for (const auto& e : effects_)
        if (e.name == name) return &e;
    return nullptr;
}

const MusicEntry* Catalogue::findMusic(const std::string& name) const {
    for (const auto& m : music_)
        if (m.name == name) return &m;
    return nullptr;
}

const Catalogue& catalogue() {
    // A function-local static, built on the first call; every later call returns the same
    // catalogue without running the add functions again.
    static const Catalogue cat = [] {
        Catalogue c;
        addFootsteps(c);
        addAlarms(c);
        addWeapons(c);
        addEnemies(c);
        addItems(c);
        addDoors(c);
        addHazards(c);
        addUiCues(c);
        addMusic(c);
        return c;
    }();
    return cat;
}

Stereo renderEffect(const EffectEntry& e) {
    // Each render gets a fresh generator seeded from the entry's name, so no random draw carries
    // over from one effect to the next.
    Rng rng(e.name);
    if (e.family == Family::Music) return finishMusicEffect(e.render(rng), e.maxSeconds);
    // Footsteps get the usual loudness plus a ceiling for movement sounds; Soft cues get their own
    // loudness; all other families use finishEffect's defaults.
    if (e.family == Family::Footstep)
        return finishEffect(e.render(rng), e.maxSeconds, kEffectLoudnessDb, kMoveCeilingDb);
    if (e.family == Family::Soft) return finishEffect(e.render(rng), e.maxSeconds, kSoftLoudnessDb);
    return finishEffect(e.render(rng), e.maxSeconds);
}

MusicPiece renderMusic(const MusicEntry& m) {
    MusicPiece p = m.render();
    // The loop flag goes to the mastering, while the bar counts the recipe set pass through
    // untouched.
    p.pcm = finishMusic(std::move(p.pcm), m.loop);
    return p;
}

std::string effectPath(const std::string& name) { return "sounds/" + name + ".wav"; }
std::string musicPath(const std::string& name) { return "music/" + name + ".mp3"; }

}  // namespace vaskelith::soundgen
