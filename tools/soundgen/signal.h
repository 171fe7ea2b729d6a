#pragma once
// Buffers and the small arithmetic every recipe needs: time <-> samples,
// mixing at an offset, panning, gain.
#include <cmath>
#include <cstddef>
#include <vector>

namespace vaskelith::soundgen {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Mono = std::vector<float>;

struct Stereo {
    Mono l, r;
    std::size_t size() const { return l.size(); }
    void resize(std::size_t n) {
        l.resize(n, 0.0f);
        r.resize(n, 0.0f);
    }
};

inline std::size_t samplesFor(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kRate));
}
inline double secondsOf(std::size_t n) { return static_cast<double>(n) / kRate; }
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Adds src * gain into dst starting at `at` seconds, growing dst as needed.
void mixInto(Mono& dst, const Mono& src, double at = 0.0, double gain = 1.0);
// Equal-power pan: -1 left, 0 centre, +1 right.
void mixInto(Stereo& dst, const Mono& src, double at = 0.0, double gain = 1.0, double pan = 0.0);
void mixInto(Stereo& dst, const Stereo& src, double at = 0.0, double gain = 1.0);
Stereo toStereo(const Mono& src, double pan = 0.0);
void scale(Mono& m, double gain);
void scale(Stereo& s, double gain);
double peakOf(const Mono& m);
double peakOf(const Stereo& s);
// Scales so the peak is `peak`; a silent buffer stays silent.
void normalizePeak(Mono& m, double peak = 0.9);
void normalizePeak(Stereo& s, double peak = 0.9);
// Joins `b` after `a`, overlapping by `overlap` seconds.
Mono concat(const Mono& a, const Mono& b, double overlap = 0.0);
Stereo concat(const Stereo& a, const Stereo& b, double overlap = 0.0);

// Multiplies every sample by f(t), t in seconds from the start.
template <class F>
void shape(Mono& m, F f) {
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = static_cast<float>(m[i] * f(secondsOf(i)));
}

}  // namespace vaskelith::soundgen
