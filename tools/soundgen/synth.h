#pragma once
// Synthesis primitives: oscillators, noise, envelopes, filters, modal
// resonators, a plucked string and a formant voice.
#include <functional>
#include <vector>

#include "soundgen/rng.h"
#include "soundgen/signal.h"

namespace vaskelith::soundgen {

enum class Wave { Sine, Triangle, Square, Saw, Pulse25 };

// A phase-continuous oscillator; band-limited edges (polyBLEP) on square and
// saw so high notes do not alias into hiss.
class Osc {
public:
    explicit Osc(double phase = 0.0) : phase_(phase) {}
    double next(double hz, Wave w);

private:
    double phase_;
};

using Curve = std::function<double(double)>;  // value as a function of seconds

// A tone of `seconds` whose frequency follows hz(t).
Mono tone(double seconds, const Curve& hz, Wave w = Wave::Sine);
Mono tone(double seconds, double hz, Wave w = Wave::Sine);
// Sum of harmonics with amplitudes amps[k] at (k+1)*hz(t).
Mono additive(double seconds, const Curve& hz, const std::vector<double>& amps);
// Two-operator FM: carrier hz(t), modulator at ratio*hz, index(t).
Mono fm(double seconds, const Curve& hz, double ratio, const Curve& index);

Mono whiteNoise(double seconds, Rng& rng);
Mono pinkNoise(double seconds, Rng& rng);
Mono brownNoise(double seconds, Rng& rng);
// Sparse clicks: `rate` per second on average, each a single-sample spike of
// random sign and size; filtering turns them into crackle or grit.
Mono dust(double seconds, double rate, Rng& rng);
// A burst of band-passed noise with a percussive envelope: the knocks, taps,
// clicks and thumps that many cues are built from.
Mono noiseHit(double seconds, double centre, double q, double attack, double tau, Rng& rng);
Mono noiseHit(double seconds, double centre, double q, double tau, Rng& rng);

// Envelopes (multiplied in place).
// Linear attack then exponential decay with time constant tau.
void envPerc(Mono& m, double attack, double tau);
// Attack, hold, linear release to zero at the end of the buffer.
void envAR(Mono& m, double attack, double release);
// Piecewise-linear through (time, level) points; level 0 after the last one.
void envPoints(Mono& m, const std::vector<std::pair<double, double>>& pts);
// Short raised-cosine fades at both ends.
void fadeEdges(Mono& m, double in, double out);
void fadeEdges(Stereo& s, double in, double out);
// Lengthens or cuts to exactly `seconds`.
void fitLength(Mono& m, double seconds);

// RBJ biquad.
class Biquad {
public:
    static Biquad lowpass(double hz, double q = 0.707);
    static Biquad highpass(double hz, double q = 0.707);
    static Biquad bandpass(double hz, double q);  // 0 dB at the centre
    static Biquad peak(double hz, double q, double db);
    static Biquad highShelf(double hz, double db);
    void setLowpass(double hz, double q = 0.707);
    void setHighpass(double hz, double q = 0.707);
    void setBandpass(double hz, double q);
    double process(double x);
    void reset() { z1_ = z2_ = 0; }

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

void lowpass(Mono& m, double hz, double q = 0.707);
void highpass(Mono& m, double hz, double q = 0.707);
void bandpass(Mono& m, double hz, double q);
void peakEq(Mono& m, double hz, double q, double db);
// Filters whose corner moves over time (coefficients refreshed every 32 samples).
void sweepLowpass(Mono& m, const Curve& hz, double q = 0.707);
void sweepBandpass(Mono& m, const Curve& hz, double q);
void sweepHighpass(Mono& m, const Curve& hz, double q = 0.707);
// Soft saturation, drive > 0.
void saturate(Mono& m, double drive);

struct Mode {
    double hz;
    double amp;
    double tau;  // decay time constant, seconds
};
// A struck object: exponentially decaying partials.
Mono modal(double seconds, const std::vector<Mode>& modes, double attack = 0.0005);
// Inharmonic metal: partial ratios of a struck bar/plate around `hz`.
Mono metal(double seconds, double hz, double tau, Rng& rng, int partials = 7);
// Karplus-Strong string.
Mono pluck(double seconds, double hz, double brightness, Rng& rng, double decay = 0.996);

struct Vowel {
    double f1, f2, f3;
};
constexpr Vowel kVowelA{730, 1090, 2440};
constexpr Vowel kVowelO{570, 840, 2410};
constexpr Vowel kVowelU{300, 870, 2240};
constexpr Vowel kVowelE{530, 1840, 2480};
constexpr Vowel kVowelI{390, 1990, 2550};
// A glottal buzz at f0(t) through three formants moving from `from` to `to`;
// breath adds noise to the source, rough adds pitch jitter (growl).
Mono voice(double seconds, const Curve& f0, Vowel from, Vowel to, double breath, double rough, Rng& rng);

}  // namespace vaskelith::soundgen
