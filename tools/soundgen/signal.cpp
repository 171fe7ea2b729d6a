/*
 * Implements the buffer arithmetic declared in signal.h. Every mixing, panning and joining path
 * ends in the mono mixInto, which turns a start time into a sample offset, grows the destination
 * with zeros and adds the scaled source. The stereo versions mix each channel on its own and then
 * pad the shorter side, because Stereo::size reads only the left channel. Peak normalization
 * leaves silent buffers alone, so it never divides by zero.
 */
#include "soundgen/signal.h"

#include <algorithm>

namespace vaskelith::soundgen {

void mixInto(Mono& dst, const Mono& src, double at, double gain) {
    std::size_t off = samplesFor(at);
    if (dst.size() < off + src.size()) dst.resize(off + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[off + i] += static_cast<float>(src[i] * gain);
}

void mixInto(Stereo& dst, const Mono& src, double at, double gain, double pan) {
    // Example: pan -0.5 gives an angle of pi/8, so the left gain is about 1.307·gain and the right
    // is about 0.541·gain.
    double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    double gl = std::cos(angle) * std::sqrt(2.0) * gain;
    double gr = std::sin(angle) * std::sqrt(2.0) * gain;
    // Centre keeps unit gain on both sides; a hard pan puts sqrt(2) on one.
    mixInto(dst.l, src, at, gl);
    mixInto(dst.r, src, at, gr);
    if (dst.l.size() != dst.r.size()) dst.resize(std::max(dst.l.size(), dst.r.size()));
}

void mixInto(Stereo& dst, const Stereo& src, double at, double gain) {
    mixInto(dst.l, src.l, at, gain);
    mixInto(dst.r, src.r, at, gain);
    if (dst.l.size() != dst.r.size()) dst.resize(std::max(dst.l.size(), dst.r.size()));
}

Stereo toStereo(const Mono& src, double pan) {
    Stereo s;
    mixInto(s, src, 0.0, 1.0, pan);
    return s;
}

void scale(Mono& m, double gain) {
    for (auto& x : m) x = static_cast<float>(x * gain);
}
void scale(Stereo& s, double gain) {
    scale(s.l, gain);
    scale(s.r, gain);
}

double peakOf(const Mono& m) {
    double p = 0;
    for (float x : m) p = std::max(p, static_cast<double>(std::fabs(x)));
    return p;
}
double peakOf(const Stereo& s) { return std::max(peakOf(s.l), peakOf(s.r)); }

void normalizePeak(Mono& m, double peak) {
    double p = peakOf(m);
    if (p > 0) scale(m, peak / p);
}
void normalizePeak(Stereo& s, double peak) {
    double p = peakOf(s);
    if (p > 0) scale(s, peak / p);
}

Mono concat(const Mono& a, const Mono& b, double overlap) {
    Mono out = a;
    // A 1 s `a` with an overlap of 0.25 places `b` at 0.75 s. An overlap longer than `a` clamps
    // the start to 0, so `b` is laid over `a` from its first sample.
    mixInto(out, b, std::max(0.0, secondsOf(a.size()) - overlap));
    return out;
}
Stereo concat(const Stereo& a, const Stereo& b, double overlap) {
    Stereo out = a;
    mixInto(out, b, std::max(0.0, secondsOf(a.size()) - overlap));
    return out;
}

}  // namespace vaskelith::soundgen
