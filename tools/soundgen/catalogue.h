#pragma once
// Every file the game asks for, each mapped to the recipe that makes it.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "soundgen/rng.h"
#include "soundgen/signal.h"

namespace vaskelith::soundgen {

enum class Family {
    Footstep,
    Alarm,
    Weapon,
    Enemy,
    Item,
    Exit,
    Unlock,
    Hazard,
    Switch,
    Ui,
    Soft,  // a background cue that must not draw attention: well under the others
    Long,
    Music,  // an effect file that stands for the music: as loud as the music
};

// Longest an effect may last: short cues leave room for the next one.
constexpr double kShortMax = 1.5;
constexpr double kLongCueMax = 2.0;    // hazards, exits, unlocks
constexpr double kOpenEndedMax = 8.0;  // scene and waiting effects

struct EffectEntry {
    std::string name;
    Family family;
    double maxSeconds;
    std::function<Stereo(Rng&)> render;  // raw: mastering comes after
};

struct MusicPiece {
    Stereo pcm;
    std::size_t barSamples = 0;  // loops: pcm.size() == bars * barSamples
    int bars = 0;
};

struct MusicEntry {
    std::string name;
    bool loop;
    std::function<MusicPiece()> render;
};

class Catalogue {
public:
    void effect(std::string name, Family family, double maxSeconds, std::function<Stereo(Rng&)> fn);
    void music(std::string name, bool loop, std::function<MusicPiece()> fn);
    const std::vector<EffectEntry>& effects() const { return effects_; }
    const std::vector<MusicEntry>& pieces() const { return music_; }
    const EffectEntry* findEffect(const std::string& name) const;
    const MusicEntry* findMusic(const std::string& name) const;

private:
    std::vector<EffectEntry> effects_;
    std::vector<MusicEntry> music_;
};

// Built once, in a fixed order.
const Catalogue& catalogue();

// Mastered output, exactly what goes into the files.
Stereo renderEffect(const EffectEntry& e);
MusicPiece renderMusic(const MusicEntry& m);

// Paths relative to the run directory: "sounds/NAME.wav", "music/NAME.mp3".
std::string effectPath(const std::string& name);
std::string musicPath(const std::string& name);

}  // namespace vaskelith::soundgen
