#pragma once
// A small sequencer for the background music: notes on beats, a handful of
// instruments, ambient beds, and a room. Loops are rendered circularly: a
// note that rings past the last bar continues at the first, and every bed
// and the reverb are periodic in the loop's length, so the end runs straight
// into the start.
#include <functional>
#include <string>
#include <vector>

#include "soundgen/catalogue.h"
#include "soundgen/reverb.h"
#include "soundgen/synth.h"

namespace vaskelith::soundgen {

enum class Instr {
    Pad,
    Strings,
    Pluck,
    Harp,
    Bell,
    MusicBox,
    Bass,
    SawBass,
    Flute,
    Brass,
    Kick,
    Snare,
    Hat,
    Shaker,
    Tom,
    Drip
};

struct Note {
    double beat;  // start, in beats from the piece's start
    double len;   // in beats
    double midi;
    double vel = 1.0;
};

struct Track {
    Instr instr;
    double gain;
    double pan = 0.0;
    std::vector<Note> notes{};
};

struct Song {
    std::string name;
    double bpm;
    int beatsPerBar;
    int bars;
    bool loop = true;
    std::vector<Track> tracks{};
    RoomSpec room{};
    // Adds ambience (wind, water, birds) over the whole piece; `len` samples.
    // For loops it must be periodic in len (see loopBed).
    std::function<void(Stereo&, std::size_t len, Rng&)> ambience{};
    double tailSeconds = 1.5;  // jingles: room after the last bar
};

// Samples per beat, whole so that bars are exact.
std::size_t samplesPerBeat(double bpm);
MusicPiece renderSong(const Song& song);

// Periodic coloured noise: `process` runs over two copies of a length-n noise
// and the second copy is kept, so filter state wraps with the loop.
Mono loopBed(std::size_t n, Rng& rng, const std::function<void(Mono&)>& process, bool pink = true);

// Chord helpers: midi notes of a triad or seventh on `root`.
std::vector<double> minor(double root);
std::vector<double> major(double root);

}  // namespace vaskelith::soundgen
