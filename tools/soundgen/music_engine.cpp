/*
 * Renders a Song into stereo PCM: renderSong turns each track's notes into mono voices with
 * voiceFor and adds them at their beat positions with addWrapped. It then lets the song's ambience
 * callback add beds and passes the mix through a room. For looping songs, positions past the end
 * fold to the start and loopRoom is used, so the result repeats without a seam. Otherwise the
 * buffer grows to fit the last voice and addRoom appends a tail. One random generator is threaded
 * through every voice and the ambience, in track and note order.
 */
#include "soundgen/music_engine.h"

#include <algorithm>
#include <cmath>

namespace vaskelith::soundgen {

// A beat lasts 60/bpm seconds, rounded to whole samples so every beat and bar is an exact sample
// count; at 120 bpm a beat is half a second of samples.
std::size_t samplesPerBeat(double bpm) { return static_cast<std::size_t>(std::lround(60.0 / bpm * kRate)); }

// Offsets in semitones are a minor third (3) and a fifth (7) above the root, so root 57 gives {57,
// 60, 64}.
std::vector<double> minor(double root) { return {root, root + 3, root + 7}; }
// A major third (4) instead, so root 57 gives {57, 61, 64}.
std::vector<double> major(double root) { return {root, root + 4, root + 7}; }

Mono loopBed(std::size_t n, Rng& rng, const std::function<void(Mono&)>& process, bool pink) {
    Mono base = pink ? pinkNoise(secondsOf(n), rng) : whiteNoise(secondsOf(n), rng);
    // Padding with zeros or cutting makes the bed exactly n samples long, whatever length the
    // seconds conversion produced.
    base.resize(n, 0.0f);
    // Processing two back-to-back copies lets filter state settle on the bed's own end before the
    // second copy starts; with n = 4, samples 4..7 of the 8 are returned.
    Mono twice = base;
    twice.insert(twice.end(), base.begin(), base.end());
    process(twice);
    return Mono(twice.begin() + static_cast<long>(n), twice.end());
}

namespace {

// Seconds each pitched instrument rings after its held length. The percussion cases in voiceFor
// set their own fixed lengths, so for them the default only feeds a total they do not use.
double releaseOf(Instr in) {
    switch (in) {
        case Instr::Pad: return 1.2;
        case Instr::Strings: return 0.8;
        case Instr::Bell: return 2.0;
        case Instr::MusicBox: return 1.5;
        case Instr::Pluck: return 1.2;
        case Instr::Harp: return 1.8;
        case Instr::Flute: return 0.15;
        case Instr::Brass: return 0.2;
        case Instr::Bass: return 0.15;
        case Instr::SawBass: return 0.1;
        default: return 0.5;
    }
}

// One note, mono, `hold` seconds plus its release.
Mono voiceFor(Instr in, double midi, double hold, double vel, Rng& rng) {
    double f = midiToHz(midi);
    double total = hold + releaseOf(in);
    Mono m;
    switch (in) {
        case Instr::Pad:
        case Instr::Strings: {
            bool str = in == Instr::Strings;
            m.assign(samplesFor(total), 0.0f);
            // Three saws detuned by -0.6%, 0 and +0.65%, each with a random start phase and a
            // third of the level.
            for (double det : {-0.006, 0.0, 0.0065}) {
                double ph = rng.uniform();
                Osc o(ph);
                for (std::size_t i = 0; i < m.size(); ++i) {
                    double t = secondsOf(i);
                    // Strings get a 5.2 Hz vibrato of ±0.3%; pads stay at pitch.
                    double vib = str ? 1.0 + 0.003 * std::sin(kTwoPi * 5.2 * t) : 1.0;
                    m[i] += static_cast<float>(o.next(f * (1.0 + det) * vib, Wave::Saw) / 3.0);
                }
            }
            // The cutoff follows pitch up to a ceiling: a 220 Hz pad is filtered at 770 Hz and a
            // 220 Hz string at 1320 Hz, while high notes stop at 1800 or 4000 Hz.
            lowpass(m, str ? std::min(4000.0, f * 6) : std::min(1800.0, f * 3.5), 0.6);
            double atk = str ? 0.25 : 0.6;
            // The attack is clipped to hold, so a note shorter than the attack still peaks before
            // sagging to 0.85 and releasing to zero at total.
            envPoints(m, {{0.0, 0.0}, {std::min(atk, hold), 1.0}, {hold, 0.85}, {total, 0.0}});
            break;
        }
        case Instr::Pluck:
        case Instr::Harp: {
            bool harp = in == Instr::Harp;
            // Harp and pluck differ in pluck's third and fifth arguments, and the harp is darkened
            // by a 3.5 kHz lowpass.
            m = pluck(total, f, harp ? 0.35 : 0.6, rng, harp ? 0.998 : 0.995);
            if (harp) lowpass(m, 3500);
            // Full level until 50 ms before the end, then a ramp to zero so the cut does not
            // click.
            envPoints(m, {{0.0, 1.0}, {total - 0.05, 1.0}, {total, 0.0}});
            break;
        }
        case Instr::Bell:
        case Instr::MusicBox: {
            bool box = in == Instr::MusicBox;
            double tau = box ? 0.5 : 1.0;
            // Four partials with falling level. The bell's upper partials sit at 2.76 and 5.4
            // times f, the music box's at whole multiples 3 and 4, and the music box's tau values
            // are half the bell's.
            m = modal(total,
                      {{f, 1.0, tau},
                       {f * 2.0, 0.3, tau * 0.5},
                       {f * (box ? 3.0 : 2.76), 0.2, tau * 0.35},
                       {f * (box ? 4.0 : 5.4), 0.08, tau * 0.2}},
                      0.002);
            envPoints(m, {{0.0, 1.0}, {total - 0.05, 1.0}, {total, 0.0}});
            break;
        }
        case Instr::Bass:
        case Instr::SawBass: {
            bool saw = in == Instr::SawBass;
            m = tone(total, f, saw ? Wave::Saw : Wave::Sine);
            if (!saw) {
                Mono h = tone(total, f * 2, Wave::Sine);
                // The sine bass gets its octave mixed in at a quarter of its level.
                mixInto(m, h, 0.0, 0.25);
            } else {
                sweepLowpass(
                    m, [=](double t) { return 300 + 1400 * std::exp(-t / 0.08); }, 1.2);
            }
            // An 8 ms attack, sagging to 0.7 by the end of the hold.
            envPoints(m, {{0.0, 0.0}, {0.008, 1.0}, {hold, 0.7}, {total, 0.0}});
            break;
        }
        case Instr::Flute:
        case Instr::Brass: {
            bool brass = in == Instr::Brass;
            m = additive(
                total,
                [=](double t) {
                    // A ±0.6% vibrato at 5 Hz starts only after 0.2 s, so short notes stay steady.
                    double v = t > 0.2 ? 0.006 * std::sin(kTwoPi * 5.0 * t) : 0.0;
                    return f * (1.0 + v);
                },
                brass ? std::vector<double>{1.0, 0.6, 0.45, 0.3, 0.2, 0.12} : std::vector<double>{1.0, 0.2, 0.08});
            if (!brass) {
                Mono breath = whiteNoise(total, rng);
                // Breath noise is centred on the second harmonic and mixed in at 8%.
                bandpass(breath, f * 2, 2.0);
                mixInto(m, breath, 0.0, 0.08);
            }
            double atk = brass ? 0.04 : 0.07;
            envPoints(m, {{0.0, 0.0}, {atk, 1.0}, {hold, 0.8}, {total, 0.0}});
            break;
        }
        case Instr::Kick: {
            // Pitch drops from 125 Hz at the hit toward 45 Hz with a 30 ms time constant; hold and
            // midi are ignored.
            m = tone(0.5, [](double t) { return 45 + 80 * std::exp(-t / 0.03); });
            envPerc(m, 0.002, 0.14);
            break;
        }
        case Instr::Snare: {
            Mono n = whiteNoise(0.3, rng);
            bandpass(n, 2000, 0.7);
            envPerc(n, 0.001, 0.06);
            m = tone(0.3, [](double t) { return 180 + 60 * std::exp(-t / 0.01); });
            envPerc(m, 0.001, 0.05);
            mixInto(m, n, 0.0, 1.2);
            break;
        }
        case Instr::Hat: {
            m = whiteNoise(0.12, rng);
            highpass(m, 7000);
            envPerc(m, 0.0005, 0.025);
            break;
        }
        case Instr::Shaker: {
            m = whiteNoise(0.15, rng);
            bandpass(m, 6000, 1.0);
            envPoints(m, {{0.0, 0.0}, {0.02, 1.0}, {0.1, 0.0}});
            break;
        }
        case Instr::Tom: {
            // Starts at 1.3 times the note frequency and settles to 0.8 times it, with a 50 ms
            // time constant.
            m = tone(0.8, [=](double t) { return f * (0.8 + 0.5 * std::exp(-t / 0.05)); });
            envPerc(m, 0.002, 0.22);
            break;
        }
        case Instr::Drip: {
            // Pitch rises linearly, reaching 1.8 times f at the end of its 0.2 s.
            m = tone(0.2, [=](double t) { return f * (1.0 + 4.0 * t); });
            envPerc(m, 0.002, 0.04);
            break;
        }
    }
    // Velocity scales every instrument, percussion included.
    scale(m, vel);
    return m;
}

void addWrapped(Stereo& dst, const Mono& src, std::size_t at, double gain, double pan, bool wrap) {
    // Constant-power pan: pan -1 gives angle 0 (all left, √2 times gain), and pan 0 gives π/4, so
    // each side gets exactly gain. Values outside -1..1 are clamped.
    double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    double gl = std::cos(angle) * std::sqrt(2.0) * gain, gr = std::sin(angle) * std::sqrt(2.0) * gain;
    std::size_t n = dst.size();
    // Without wrap the destination grows to hold the whole voice. With wrap its length is fixed
    // and indices fold modulo it, so a note ringing past the end continues at the start.
    if (!wrap && at + src.size() > n) dst.resize(at + src.size());
    n = dst.size();
    for (std::size_t i = 0; i < src.size(); ++i) {
        std::size_t k = at + i;
        if (wrap) k %= n;
        dst.l[k] += static_cast<float>(src[i] * gl);
        dst.r[k] += static_cast<float>(src[i] * gr);
    }
}

}  // namespace

MusicPiece renderSong(const Song& song) {
    // One generator, built from the song's name, is shared by all voices and the ambience in
    // order, so reordering tracks or notes changes later random draws.
    Rng rng(song.name);
    std::size_t spb = samplesPerBeat(song.bpm);
    std::size_t bar = spb * static_cast<std::size_t>(song.beatsPerBar);
    // At 24000 samples per beat, 4 beats per bar and 8 bars, len is 768000 samples.
    std::size_t len = bar * static_cast<std::size_t>(song.bars);
    Stereo out;
    out.resize(len);
    double beatSec = secondsOf(spb);
    for (const auto& tr : song.tracks) {
        for (const auto& n : tr.notes) {
            Mono v = voiceFor(tr.instr, n.midi, n.len * beatSec, n.vel, rng);
            // Start positions round to the nearest sample: beat 1.5 at 24000 samples per beat
            // lands at 36000.
            auto at = static_cast<std::size_t>(std::lround(n.beat * static_cast<double>(spb)));
            addWrapped(out, v, at, tr.gain, tr.pan, song.loop);
        }
    }
    // Ambience receives len, the bar-grid length, even when non-looping voices have grown the
    // buffer past it.
    if (song.ambience) song.ambience(out, len, rng);
    MusicPiece p;
    if (song.loop) {
        // The notes of the last bar already ring on at the start; the room's
        // tail must wrap the same way.
        p.pcm = loopRoom(out, song.room);
    } else {
        // Non-looping pieces use their own tail length in place of the room's.
        RoomSpec r = song.room;
        r.tail = song.tailSeconds;
        p.pcm = addRoom(out, r);
    }
    p.barSamples = bar;
    p.bars = song.bars;
    return p;
}

}  // namespace vaskelith::soundgen
