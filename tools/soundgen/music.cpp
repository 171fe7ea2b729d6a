// The music: twelve area loops, the waiting loop and three jingles. Loops are
// a whole number of bars; each has its own key, pace and colour.
#include <cmath>
#include <string>
#include <vector>

#include "soundgen/music_engine.h"
#include "soundgen/recipes.h"

namespace vaskelith::soundgen {

namespace {

using Chords = std::vector<std::vector<double>>;  // one chord per bar, repeated

// Chords cycle over the bars: with four chords, bars 1, 5 and 9 all take the second one.
const std::vector<double>& chordAt(const Chords& ch, int bar) { return ch[static_cast<std::size_t>(bar) % ch.size()]; }

// Holds every note of each bar's chord for the whole bar at velocity 0.5, shifted by `octave`
// semitones, centred.
Track padTrack(Instr in, const Chords& ch, const Song& s, double gain, double octave = 0) {
    Track t{in, gain, 0.0, {}};
    for (int b = 0; b < s.bars; ++b)
        for (double n : chordAt(ch, b))
            t.notes.push_back({double(b * s.beatsPerBar), double(s.beatsPerBar), n + octave, 0.5});
    return t;
}

// `steps` per beat; pattern indexes into the chord (stacked up an octave past
// its top), -1 = rest.
Track arpTrack(Instr in, const Chords& ch, const Song& s, int steps, const std::vector<int>& pattern, double gain,
               double octave = 0, double pan = 0) {
    Track t{in, gain, pan, {}};
    // The pattern restarts at each bar; woods, in 3/4 with two steps per beat, gets six steps,
    // which its six-entry pattern fills exactly.
    int perBar = s.beatsPerBar * steps;
    for (int b = 0; b < s.bars; ++b) {
        const auto& c = chordAt(ch, b);
        for (int k = 0; k < perBar; ++k) {
            int idx = pattern[static_cast<std::size_t>(k) % pattern.size()];
            if (idx < 0) continue;
            // An index past the chord's size wraps to its start an octave up: for a three-note
            // chord, 3 gives the root + 12 and 4 the second note + 12.
            double note = c[static_cast<std::size_t>(idx) % c.size()] + 12.0 * (idx / static_cast<int>(c.size()));
            // Steps that fall on a beat are accented; with one step per beat every note is.
            double vel = (k % steps == 0) ? 0.9 : 0.65;
            t.notes.push_back({b * s.beatsPerBar + double(k) / steps, 1.0 / steps, note + octave, vel});
        }
    }
    return t;
}

// Roots of each bar's chord, on a rhythm of (beat offset, length) pairs.
Track bassTrack(Instr in, const Chords& ch, const Song& s, const std::vector<std::pair<double, double>>& rhythm,
                double gain, double octave = -24) {
    Track t{in, gain, 0.0, {}};
    for (int b = 0; b < s.bars; ++b) {
        // The chord's first element is taken as the root; the note at offset 0 plays at full
        // velocity, later ones at 0.75.
        double root = chordAt(ch, b)[0];
        for (const auto& [off, len] : rhythm)
            t.notes.push_back({b * s.beatsPerBar + off, len, root + octave, off == 0 ? 1.0 : 0.75});
    }
    return t;
}

// A 16-step-per-bar pattern for 4/4 ("x" accent, "o" soft, "." rest), or
// 12 steps for 3/4.
Track drumTrack(Instr in, const std::string& pattern, const Song& s, double gain, double midi = 60, double pan = 0,
                int fromBar = 0) {
    Track t{in, gain, pan, {}};
    // Steps split the bar evenly: 4 beats over 16 steps or 3 beats over 12 both give a quarter
    // beat per step. Any character other than '.' or 'x' plays soft.
    double stepBeats = double(s.beatsPerBar) / pattern.size();
    // fromBar lets a part enter later; the drips in js4 and waterpipe start at bar 1.
    for (int b = fromBar; b < s.bars; ++b)
        for (std::size_t k = 0; k < pattern.size(); ++k) {
            if (pattern[k] == '.') continue;
            t.notes.push_back({b * s.beatsPerBar + k * stepBeats, stepBeats, midi, pattern[k] == 'x' ? 1.0 : 0.5});
        }
    return t;
}

// A melody given as (beat, length, midi) and repeated every `everyBars`.
Track melodyTrack(Instr in, const std::vector<Note>& phrase, int everyBars, const Song& s, double gain,
                  double pan = 0) {
    Track t{in, gain, pan, {}};
    // The phrase restarts every everyBars bars; notes of a copy that would begin at or past the
    // song's last beat are dropped one by one.
    for (int b = 0; b < s.bars; b += everyBars)
        for (const auto& n : phrase) {
            double at = b * s.beatsPerBar + n.beat;
            if (at < s.bars * s.beatsPerBar) t.notes.push_back({at, n.len, n.midi, n.vel});
        }
    return t;
}

// Ambient beds; LFO rates are whole cycles per loop so the beds repeat.
auto windBed(double level) {
    // The returned callable adds a bed into out; each side comes from its own loopBed call, so
    // left and right differ.
    return [level](Stereo& out, std::size_t len, Rng& rng) {
        double secs = secondsOf(len);
        for (int side = 0; side < 2; ++side) {
            Mono w = loopBed(len, rng, [&](Mono& m) {
                // Rounding to whole cycles per loop makes the sweep end where it began: for a
                // 32-second bed, k1 = round(4.57) = 5 and k2 = round(10.67) = 11. Adding side
                // offsets the two channels' phase.
                double k1 = std::round(secs / 7.0), k2 = std::round(secs / 3.0);
                sweepBandpass(
                    m,
                    [=](double t) {
                        return 700 + 450 * std::sin(kTwoPi * k1 * t / secs + side) +
                               200 * std::sin(kTwoPi * k2 * t / secs);
                    },
                    3.0);
            });
            double k3 = std::round(secs / 5.0);
            // The level swells between 0.2 and 1.0.
            shape(w, [=](double t) { return 0.6 + 0.4 * std::sin(kTwoPi * k3 * t / secs + 2.0 * side); });
            mixInto(side == 0 ? out.l : out.r, w, 0.0, level);
        }
    };
}

auto waterBed(double level, double centre) {
    return [=](Stereo& out, std::size_t len, Rng& rng) {
        double secs = secondsOf(len);
        for (int side = 0; side < 2; ++side) {
            Mono w = loopBed(len, rng, [&](Mono& m) {
                // The band runs from 0.3 to 2.5 times centre: 180 to 1500 Hz for river's 600.
                lowpass(m, centre * 2.5);
                highpass(m, centre * 0.3);
            });
            double k = std::round(secs / 4.0);
            shape(w, [=](double t) { return 0.75 + 0.25 * std::sin(kTwoPi * k * t / secs + 1.7 * side); });
            mixInto(side == 0 ? out.l : out.r, w, 0.0, level);
        }
    };
}

auto birdsBed(double level, int count) {
    return [=](Stereo& out, std::size_t len, Rng& rng) {
        double secs = secondsOf(len);
        for (int k = 0; k < count; ++k) {
            // Calls start at least a second before the end; within a call the chirps sit 0.11 s
            // apart and each lasts 0.08 s.
            double at = rng.range(0.0, secs - 1.0);
            double f0 = rng.range(2600, 4200);
            double pan = rng.bipolar() * 0.8;
            int chirps = 2 + rng.below(3);
            for (int c = 0; c < chirps; ++c) {
                // Even chirps rise and odd ones fall: after 0.08 s the pitch reaches 1.28 or 0.8
                // times f0.
                Mono ch = tone(0.08, [=](double t) { return f0 * (1.0 + (c % 2 ? -2.5 : 3.5) * t); });
                envPoints(ch, {{0.0, 0.0}, {0.01, 1.0}, {0.08, 0.0}});
                mixInto(out, ch, at + 0.11 * c, level, pan);
            }
        }
    };
}

// The fields here are name, tempo, beats per bar and bar count: 12 bars of 4/4 at 90 bpm give 48
// beats, 32 seconds.
Song js1() {
    Song s{"js1", 90, 4, 12};
    Chords ch{minor(57), minor(57), major(53), major(52)};
    s.tracks.push_back(padTrack(Instr::Pad, ch, s, 0.22, -12));
    // Eight roots a bar, one on each half beat, each 0.4 beats long and an octave below the chord.
    s.tracks.push_back(bassTrack(
        Instr::Bass, ch, s, {{0, .4}, {.5, .4}, {1, .4}, {1.5, .4}, {2, .4}, {2.5, .4}, {3, .4}, {3.5, .4}}, 0.5, -12));
    s.tracks.push_back(drumTrack(Instr::Hat, "x.o.o.o.x.o.o.oo", s, 0.12, 60, 0.3));
    s.tracks.push_back(drumTrack(Instr::Kick, "x.......x..x....", s, 0.5));
    // The 16-beat phrase repeats every four bars, three times across the loop.
    s.tracks.push_back(
        melodyTrack(Instr::Bell, {{0, 2, 88, 0.6}, {6, 2, 84, 0.5}, {12, 4, 83, 0.5}}, 4, s, 0.12, -0.3));
    s.tracks.push_back(melodyTrack(Instr::Strings, {{8, 8, 71, 0.35}}, 4, s, 0.1, 0.2));
    s.room = RoomSpec{.size = 0.7, .damping = 0.5, .wet = 0.3};
    return s;
}

Song js2() {
    // Eight bars of 4/4 at 76 bpm: 32 beats, about 25.3 s.
    Song s{"js2", 76, 4, 8};
    Chords ch{minor(62), major(58), minor(55), major(57)};
    s.tracks.push_back(padTrack(Instr::Pad, ch, s, 0.2, -12));
    s.tracks.push_back(arpTrack(Instr::Pluck, ch, s, 2, {0, 1, 2, 3, 2, 1, 0, 2}, 0.3, 0, -0.2));
    s.tracks.push_back(bassTrack(Instr::Bass, ch, s, {{0, 1.8}, {2, 1.8}}, 0.45, -24));
    s.tracks.push_back(drumTrack(Instr::Shaker, "..o...o...o...oo", s, 0.08, 60, 0.4));
    s.room = RoomSpec{.size = 0.6, .damping = 0.5, .wet = 0.28};
    return s;
}

Song js3() {
    Song s{"js3", 105, 4, 12};
    Chords ch{minor(52), major(53), minor(52), major(50)};
    s.tracks.push_back(padTrack(Instr::Strings, ch, s, 0.14, 0));
    s.tracks.push_back(bassTrack(Instr::SawBass, ch, s,
                                 {{0, .2}, {.5, .2}, {.75, .2}, {1.5, .2}, {2, .2}, {2.5, .2}, {3, .2}, {3.5, .2}}, 0.3,
                                 -12));
    // Kick on steps 0, 6 and 10 of 16, that is beats 0, 1.5 and 2.5.
    s.tracks.push_back(drumTrack(Instr::Kick, "x.....x...x.....", s, 0.55));
    s.tracks.push_back(drumTrack(Instr::Snare, "....x.......x..o", s, 0.25));
    s.tracks.push_back(drumTrack(Instr::Hat, "x.x.x.x.x.x.x.x.", s, 0.1, 60, 0.3));
    // The ten-note flute phrase spans 16 beats and repeats every four bars.
    s.tracks.push_back(melodyTrack(Instr::Flute,
                                   {{0, 1.5, 76},
                                    {1.5, 0.5, 77},
                                    {2, 2, 76},
                                    {4, 1, 72},
                                    {5, 1, 71},
                                    {6, 2, 69},
                                    {8, 1.5, 76},
                                    {9.5, .5, 79},
                                    {10, 2, 77},
                                    {12, 4, 76}},
                                   4, s, 0.16, -0.1));
    s.room = RoomSpec{.size = 0.6, .damping = 0.45, .wet = 0.22};
    return s;
}

Song js4() {
    Song s{"js4", 66, 4, 8};
    // The slowest of the js loops at 66 bpm; the tom is pitched at MIDI 43 in place of drumTrack's
    // default 60.
    Chords ch{minor(48), major(44), minor(53), major(55)};
    s.tracks.push_back(padTrack(Instr::Pad, ch, s, 0.22, -12));
    s.tracks.push_back(bassTrack(Instr::Bass, ch, s, {{0, 3.8}}, 0.5, -24));
    s.tracks.push_back(drumTrack(Instr::Tom, "x.......o.......", s, 0.35, 43));
    s.tracks.push_back(melodyTrack(
        Instr::Bell, {{0, 3, 72, 0.6}, {3, 1, 75, 0.4}, {4, 4, 74, 0.5}, {10, 2, 67, 0.4}, {12, 4, 71, 0.5}}, 4, s,
        0.12, 0.3));
    s.tracks.push_back(drumTrack(Instr::Drip, "......o.........", s, 0.06, 91, -0.5, 1));
    s.room = RoomSpec{.size = 0.88, .damping = 0.35, .wet = 0.4, .predelay = 0.03};
    return s;
}

Song woods() {
    // In 3/4, so the drum pattern has 12 steps, and the 24-beat flute phrase spans eight bars and
    // is heard twice in sixteen.
    Song s{"woods", 96, 3, 16};
    Chords ch{major(55), minor(52), major(48), major(50)};
    s.tracks.push_back(padTrack(Instr::Pad, ch, s, 0.12, -12));
    s.tracks.push_back(arpTrack(Instr::Pluck, ch, s, 2, {0, 1, 2, 3, 2, 1}, 0.3, 0, 0.2));
    s.tracks.push_back(bassTrack(Instr::Bass, ch, s, {{0, 1.8}, {2, 0.9}}, 0.4, -24));
    s.tracks.push_back(drumTrack(Instr::Shaker, "x.o.o.x.o.o.", s, 0.07, 60, -0.3));
    s.tracks.push_back(melodyTrack(Instr::Flute,
                                   {{0, 2, 74},
                                    {2, 1, 76},
                                    {3, 2, 79},
                                    {5, 1, 76},
                                    {6, 3, 74},
                                    {9, 1.5, 71},
                                    {10.5, 1.5, 72},
                                    {12, 2, 74},
                                    {14, 1, 79},
                                    {15, 3, 81},
                                    {18, 2, 79},
                                    {20, 1, 76},
                                    {21, 3, 74}},
                                   8, s, 0.14, -0.15));
    // Seven bird calls, placed by the Rng on each render.
    s.ambience = birdsBed(0.05, 7);
    s.room = RoomSpec{.size = 0.55, .damping = 0.55, .wet = 0.22};
    return s;
}

Song river() {
    // Ten bars over a four-chord cycle: bar 9 takes the second chord, and the loop wraps from it
    // back to the first.
    Song s{"river", 80, 4, 10};
    Chords ch{major(53), major(48), minor(50), major(46)};
    s.tracks.push_back(padTrack(Instr::Pad, ch, s, 0.14, -12));
    // Sixteen steps a bar match the sixteen-entry pattern; indexes past the chord's size climb an
    // octave, and the whole arp is then lowered by 12.
    s.tracks.push_back(
        arpTrack(Instr::Harp, ch, s, 4, {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 2, 3, 4, 3, 2, 1}, 0.18, -12, 0.1));
    s.tracks.push_back(bassTrack(Instr::Bass, ch, s, {{0, 3.5}}, 0.4, -24));
    // The four-bar phrase starts at bars 0, 4 and 8; the last copy keeps only its first two notes,
    // as beats 40 and 44 lie past the 40-beat loop.
    s.tracks.push_back(
        melodyTrack(Instr::Strings, {{0, 4, 72, 0.4}, {4, 4, 72, 0.4}, {8, 4, 74, 0.4}, {12, 4, 70, 0.4}}, 4, s, 0.09));
    s.ambience = waterBed(0.13, 600);
    s.room = RoomSpec{.size = 0.65, .damping = 0.5, .wet = 0.25};
    return s;
}

Song wind() {
    // At 60 bpm the eight bars last 32 s, so a bed of that length gets k1 = 5, k2 = 11 and, for
    // the swell, k3 = round(6.4) = 6 cycles.
    Song s{"wind", 60, 4, 8};
    Chords ch{minor(59), major(55), minor(52), major(54)};
    s.tracks.push_back(padTrack(Instr::Strings, ch, s, 0.11, 0));
    s.tracks.push_back(bassTrack(Instr::Bass, ch, s, {{0, 3.9}}, 0.3, -24));
    s.tracks.push_back(
        melodyTrack(Instr::Bell, {{0, 2, 83, 0.6}, {2, 2, 78, 0.4}, {5, 3, 79, 0.5}, {8, 2, 86, 0.4}, {11, 5, 78, 0.5}},
                    4, s, 0.1, 0.35));
    s.ambience = windBed(0.5);
    s.room = RoomSpec{.size = 0.85, .damping = 0.3, .wet = 0.38, .predelay = 0.02};
    return s;
}

Song waterpipe() {
    Song s{"waterpipe", 72, 4, 8};
    Chords ch{minor(49), major(45), major(47), major(44)};
    s.tracks.push_back(padTrack(Instr::Pad, ch, s, 0.18, -12));
    s.tracks.push_back(bassTrack(Instr::Bass, ch, s, {{0, 0.8}, {1.5, 0.4}, {2, 0.8}}, 0.45, -24));
    s.tracks.push_back(drumTrack(Instr::Drip, "..o.....x.....o.", s, 0.1, 86, 0.4));
    s.tracks.push_back(drumTrack(Instr::Drip, "......o.......x.", s, 0.08, 93, -0.4, 1));
    // One step per beat: chord index 2 sounds on beat 0 and index 4 on beat 2, with rests on beats
    // 1 and 3.
    s.tracks.push_back(arpTrack(Instr::MusicBox, ch, s, 1, {2, -1, 4, -1}, 0.1, 12, -0.2));
    s.ambience = waterBed(0.07, 350);
    s.room = RoomSpec{.size = 0.9, .damping = 0.2, .scale = 0.6, .wet = 0.42, .predelay = 0.015};
    return s;
}

Song boss(int level) {
    // Levels 1 to 4 index these tables: level 2 plays at 126 bpm on root 52.
    const double bpm[] = {120, 126, 132, 140};
    const double root[] = {50, 52, 53, 54};
    Song s{"boss" + std::to_string(level), bpm[level - 1], 4, 16};
    double r = root[level - 1];
    // Level 4 swaps the progression for one whose second bar sits a semitone above the root.
    Chords ch = level < 4 ? Chords{minor(r), major(r - 4), major(r - 2), minor(r)}
                          : Chords{minor(r), major(r + 1), minor(r), major(r - 2)};
    s.tracks.push_back(padTrack(Instr::Strings, ch, s, 0.1 + 0.01 * level, 0));
    s.tracks.push_back(bassTrack(Instr::SawBass, ch, s,
                                 {{0, .3}, {.5, .3}, {1, .3}, {1.5, .3}, {2, .3}, {2.5, .3}, {3, .3}, {3.5, .3}}, 0.28,
                                 -12));
    // From level 3 the kick falls on every beat.
    s.tracks.push_back(drumTrack(Instr::Kick, level >= 3 ? "x...x...x...x..." : "x.....x.x.......", s, 0.55));
    s.tracks.push_back(drumTrack(Instr::Snare, "....x.......x...", s, 0.3));
    // From level 2 the hats fill every step, alternating accent and soft.
    s.tracks.push_back(drumTrack(Instr::Hat, level >= 2 ? "xoxoxoxoxoxoxoxo" : "x.x.x.x.x.x.x.x.", s, 0.08, 60, 0.25));
    s.tracks.push_back(drumTrack(Instr::Tom, "..............xo", s, 0.25, 45, -0.2));
    // Melody base: level 1 gives m = 62 and a first note of 69; level 4 lifts a further octave, to
    // m = 78.
    double m = r + 12 + (level == 4 ? 12 : 0);
    // Odd levels end the phrase a semitone higher than even ones, on m + 4 in place of m + 3.
    s.tracks.push_back(melodyTrack(Instr::Brass,
                                   {{0, 1.5, m + 7},
                                    {1.5, .5, m + 8},
                                    {2, 2, m + 7},
                                    {4, 1, m + 3},
                                    {5, 1, m + 5},
                                    {6, 2, m + 7},
                                    {8, 1.5, m + 10},
                                    {9.5, .5, m + 8},
                                    {10, 2, m + 7},
                                    {12, 4, m + 3 + level % 2}},
                                   4, s, 0.08 + 0.01 * level, -0.1));
    // Levels 3 and 4 add a fast pluck arp, four steps a beat, an octave up.
    if (level >= 3) s.tracks.push_back(arpTrack(Instr::Pluck, ch, s, 4, {0, 2, 1, 2}, 0.08, 12, 0.3));
    s.room = RoomSpec{.size = 0.6, .damping = 0.5, .wet = 0.2};
    return s;
}

Song waiting() {
    Song s{"wait", 70, 4, 8};
    Chords ch{major(60), minor(57), major(53), major(55)};
    s.tracks.push_back(padTrack(Instr::Pad, ch, s, 0.15, -12));
    s.tracks.push_back(arpTrack(Instr::MusicBox, ch, s, 2, {0, 2, 1, 2, 3, 2, 1, 2}, 0.13, 12, 0.15));
    s.tracks.push_back(bassTrack(Instr::Bass, ch, s, {{0, 3.8}}, 0.3, -24));
    s.room = RoomSpec{.size = 0.7, .damping = 0.5, .wet = 0.3};
    return s;
}

Song jingle(const std::string& name) {
    // Defaults for every jingle: 100 bpm, 4/4, two bars, no looping; any name other than gamebegin
    // or gamefail takes the gameover branch.
    Song s{name, 100, 4, 2};
    s.loop = false;
    s.room = RoomSpec{.size = 0.7, .damping = 0.45, .wet = 0.3};
    if (name == "gamebegin") {
        s.bars = 2;
        // everyBars is longer than the jingle, so the phrase is placed once.
        s.tracks.push_back(
            melodyTrack(Instr::Brass, {{0, .5, 60}, {.5, .5, 67}, {1, .5, 72}, {1.5, .5, 76}, {2, 3, 79}}, 8, s, 0.25));
        // Tracks built by hand give explicit beats: the chord enters at beat 2, under the melody's
        // held top note.
        s.tracks.push_back(Track{Instr::Pad, 0.2, 0.0, {{2, 4, 48}, {2, 4, 55}, {2, 4, 64}, {2, 4, 67}}});
        s.tracks.push_back(Track{Instr::Bell, 0.15, 0.3, {{2, 3, 84, 0.6}, {2.5, 3, 88, 0.4}}});
        s.tracks.push_back(Track{Instr::Kick, 0.5, 0.0, {{2, 1, 40, 1.0}}});
        s.tailSeconds = 1.5;
    } else if (name == "gamefail") {
        // 70 bpm over two bars: eight beats, about 6.9 s before the tail; the falling line ends on
        // a three-beat note from beat 4.
        s.bpm = 70;
        s.tracks.push_back(
            melodyTrack(Instr::Strings, {{0, 1, 76}, {1, 1, 72}, {2, 1, 69}, {3, 1, 65}, {4, 3, 64}}, 8, s, 0.25));
        s.tracks.push_back(
            Track{Instr::Pad, 0.2, 0.0, {{0, 3, 45}, {0, 3, 52}, {0, 3, 60}, {3, 4, 41}, {3, 4, 48}, {3, 4, 56}}});
        s.tracks.push_back(Track{Instr::Tom, 0.4, 0.0, {{4, 1, 38, 1.0}}});
        s.tailSeconds = 1.5;
    } else {  // gameover: the whole game finished, a fanfare
        s.bpm = 110;
        // Three bars at 110 bpm: 12 beats, about 6.5 s, with the final chord arriving at beat 6.
        s.bars = 3;
        s.tracks.push_back(melodyTrack(Instr::Brass,
                                       {{0, .33, 67},
                                        {.33, .33, 67},
                                        {.67, .33, 67},
                                        {1, 1, 72},
                                        {2, .5, 71},
                                        {2.5, .5, 72},
                                        {3, 1, 76},
                                        {4, .5, 74},
                                        {4.5, .5, 76},
                                        {5, 1, 79},
                                        {6, 5, 84}},
                                       12, s, 0.22));
        s.tracks.push_back(Track{Instr::Pad,
                                 0.18,
                                 0.0,
                                 {{0, 6, 48}, {0, 6, 55}, {0, 6, 64}, {6, 5, 48}, {6, 5, 60}, {6, 5, 64}, {6, 5, 67}}});
        s.tracks.push_back(Track{Instr::Bell, 0.14, 0.3, {{6, 3, 88, 0.6}, {6.5, 3, 91, 0.5}, {7, 2.5, 96, 0.4}}});
        s.tracks.push_back(Track{Instr::Kick, 0.5, 0.0, {{0, 1, 40, 0.8}, {3, 1, 40, 0.8}, {6, 1, 40, 1.0}}});
        s.tracks.push_back(drumTrack(Instr::Snare, "oooooooooooooooo", s, 0.12));
        auto& roll = s.tracks.back().notes;  // a roll into the last chord only
        // drumTrack fills all three bars with 48 soft quarter-beat hits; keeping the first 24
        // leaves beats 0 to 5.75, ending where the final chord starts at beat 6.
        roll.erase(roll.begin() + 24, roll.end());
        s.tailSeconds = 1.2;
    }
    return s;
}

}  // namespace

void addMusic(Catalogue& c) {
    // Each make is called once here only to read name and loop, and again inside the render
    // callback, so it must return the same name and loop every time.
    auto add = [&c](Song (*make)()) {
        Song probe = make();
        c.music(probe.name, probe.loop, [make] { return renderSong(make()); });
    };
    add(js1);
    add(js2);
    add(js3);
    add(js4);
    add(woods);
    add(river);
    add(wind);
    add(waterpipe);
    // boss takes an argument that a plain function pointer cannot carry, so each level is
    // registered through its own capturing lambda, as a loop.
    for (int level = 1; level <= 4; ++level)
        c.music("boss" + std::to_string(level), true, [level] { return renderSong(boss(level)); });
    add(waiting);
    // Registered as non-looping, matching the loop = false that jingle() sets.
    for (const char* j : {"gamebegin", "gamefail", "gameover"}) {
        std::string name = j;
        c.music(name, false, [name] { return renderSong(jingle(name)); });
    }
}

}  // namespace vaskelith::soundgen
