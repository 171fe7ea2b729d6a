/*
 * Implements the synthesis primitives. Each generator allocates samplesFor(seconds) samples and
 * fills them one by one, reading any Curve at that sample's time in seconds; envelopes and filters
 * then change a buffer in place. Phase accumulators are wrapped back into [0, 1) after each
 * sample. All filters share one Biquad whose RBJ coefficients are normalized by a0. Sweeping
 * filters and the formant voice reset those coefficients every 32 samples but keep the filter's
 * delay state. Generators that need randomness draw it from the caller's Rng.
 */
#include "soundgen/synth.h"

#include <algorithm>
#include <cmath>

namespace vaskelith::soundgen {

namespace {

// t is the phase in cycles and dt is the phase step per sample. Within one step after the wrap the
// result is 2u-u²-1 with u=t/dt, which rises from -1 to 0. Within one step before the wrap it is
// u²+2u+1 with u=(t-1)/dt, which rises from 0 to 1. Example: dt 0.01 and t 0.005 give u 0.5 and a
// result of -0.25.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Osc::next(double hz, Wave w) {
    // The clamp stops a negative frequency from running the phase backwards. It also keeps the
    // step under half a cycle, so the single wrap below is enough and the two polyBlep windows
    // never overlap.
    double dt = std::clamp(hz / kRate, 0.0, 0.49);
    double p = phase_;
    double y = 0;
    switch (w) {
        case Wave::Sine: y = std::sin(kTwoPi * p); break;
        case Wave::Triangle: y = p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p; break;
        // The naive ramp drops from +1 to -1 at the wrap, and subtracting polyBlep smooths that
        // step.
        case Wave::Saw: y = 2.0 * p - 1.0 - polyBlep(p, dt); break;
        case Wave::Square: {
            y = p < 0.5 ? 1.0 : -1.0;
            y += polyBlep(p, dt);
            // The falling edge sits at phase 0.5. Shifting the phase by half a cycle moves that
            // edge onto the wrap, where polyBlep expects it, and the result is subtracted because
            // the edge falls.
            double q = p + 0.5;
            if (q >= 1.0) q -= 1.0;
            y -= polyBlep(q, dt);
            break;
        }
        case Wave::Pulse25: {
            y = p < 0.25 ? 1.0 : -1.0;
            y += polyBlep(p, dt);
            // Adding 0.75 moves the falling edge at 0.25 onto the wrap.
            double q = p + 0.75;
            if (q >= 1.0) q -= 1.0;
            y -= polyBlep(q, dt);
            y += 0.5;  // remove the duty-cycle offset
            break;
        }
    }
    // The phase advances after the output, so the first sample uses the starting phase.
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return y;
}

Mono tone(double seconds, const Curve& hz, Wave w) {
    Mono m(samplesFor(seconds));
    Osc o;
    // A fresh Osc is made for each call, so every tone starts at phase 0.
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = static_cast<float>(o.next(hz(secondsOf(i)), w));
    return m;
}

Mono tone(double seconds, double hz, Wave w) {
    return tone(
        seconds, [hz](double) { return hz; }, w);
}

Mono additive(double seconds, const Curve& hz, const std::vector<double>& amps) {
    Mono m(samplesFor(seconds));
    std::vector<double> phase(amps.size(), 0.0);
    for (std::size_t i = 0; i < m.size(); ++i) {
        double f = hz(secondsOf(i));
        double y = 0;
        for (std::size_t k = 0; k < amps.size(); ++k) {
            double fk = f * static_cast<double>(k + 1);
            // A harmonic at or above 45% of kRate (19845 Hz) is muted, but its phase keeps
            // advancing, so it comes back in step if the pitch drops.
            if (fk < kRate * 0.45) y += amps[k] * std::sin(kTwoPi * phase[k]);
            phase[k] += fk / kRate;
            phase[k] -= std::floor(phase[k]);
        }
        m[i] = static_cast<float>(y);
    }
    return m;
}

Mono fm(double seconds, const Curve& hz, double ratio, const Curve& index) {
    Mono m(samplesFor(seconds));
    double pc = 0, pm = 0;
    for (std::size_t i = 0; i < m.size(); ++i) {
        double t = secondsOf(i);
        double f = hz(t);
        // index(t) scales the modulator's sine, and the result is added to the carrier's phase in
        // radians. Example: hz 200 with ratio 2 runs the modulator at 400 Hz.
        double mod = std::sin(kTwoPi * pm) * index(t);
        m[i] = static_cast<float>(std::sin(kTwoPi * pc + mod));
        pc += f / kRate;
        pm += f * ratio / kRate;
        pc -= std::floor(pc);
        pm -= std::floor(pm);
    }
    return m;
}

Mono whiteNoise(double seconds, Rng& rng) {
    Mono m(samplesFor(seconds));
    for (auto& x : m) x = static_cast<float>(rng.bipolar());
    return m;
}

Mono pinkNoise(double seconds, Rng& rng) {
    Mono m(samplesFor(seconds));
    // Seven leaky filtered copies of the white input are summed to tilt the spectrum downward. b6
    // is written after the sum, so it adds the previous sample's input.
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
    for (auto& x : m) {
        double w = rng.bipolar();
        b0 = 0.99886 * b0 + w * 0.0555179;
        b1 = 0.99332 * b1 + w * 0.0750759;
        b2 = 0.96900 * b2 + w * 0.1538520;
        b3 = 0.86650 * b3 + w * 0.3104856;
        b4 = 0.55000 * b4 + w * 0.5329522;
        b5 = -0.7616 * b5 - w * 0.0168980;
        x = static_cast<float>((b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362) * 0.2);
        b6 = w * 0.115926;
    }
    return m;
}

Mono brownNoise(double seconds, Rng& rng) {
    Mono m(samplesFor(seconds));
    double y = 0;
    for (auto& x : m) {
        // A 0.995 feedback makes the running sum leak back toward zero instead of wandering
        // without limit, and the output is multiplied by 2.5.
        y = 0.995 * y + 0.1 * rng.bipolar();
        x = static_cast<float>(y * 2.5);
    }
    return m;
}

Mono dust(double seconds, double rate, Rng& rng) {
    Mono m(samplesFor(seconds));
    // This is the chance of a spike at each sample. Example: rate 441 gives p 0.01, about one
    // spike per 100 samples. A rate of kRate or more puts a spike on every sample, since uniform()
    // is always below 1.
    double p = rate / kRate;
    for (auto& x : m) {
        if (rng.uniform() < p) x = static_cast<float>(rng.bipolar());
    }
    return m;
}

void envPerc(Mono& m, double attack, double tau) {
    shape(m, [=](double t) {
        // An attack of 0 skips the ramp. The decay starts once the attack ends, so the gain peaks
        // at 1 at t = attack.
        double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        return a * std::exp(-std::max(0.0, t - attack) / tau);
    });
}

void envAR(Mono& m, double attack, double release) {
    double len = secondsOf(m.size());
    shape(m, [=](double t) {
        double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        // The release is measured back from the buffer's end and reaches 0 at len. In a buffer
        // shorter than attack plus release, the two ramps multiply.
        double r = release > 0 ? std::clamp((len - t) / release, 0.0, 1.0) : 1.0;
        return a * r;
    });
}

void envPoints(Mono& m, const std::vector<std::pair<double, double>>& pts) {
    // The scan assumes the points are in ascending time order. Example: points (0,0) and
    // (0.08,0.4) give u 0.5 and a gain of 0.2 at t 0.04. An empty list silences the buffer.
    shape(m, [&](double t) {
        if (pts.empty()) return 0.0;
        if (t <= pts.front().first) return pts.front().second;
        for (std::size_t k = 1; k < pts.size(); ++k) {
            if (t <= pts[k].first) {
                double u = (t - pts[k - 1].first) / (pts[k].first - pts[k - 1].first);
                return pts[k - 1].second + u * (pts[k].second - pts[k - 1].second);
            }
        }
        return 0.0;
    });
}

void fadeEdges(Mono& m, double in, double out) {
    std::size_t n = m.size();
    // Fades longer than the buffer are cut to its length. A zero fade skips its loop, so i/fi
    // never divides by zero.
    std::size_t fi = std::min(n, samplesFor(in));
    std::size_t fo = std::min(n, samplesFor(out));
    // Weight 0 at i=0 means the first sample is zeroed, and the mirrored loop below zeroes the
    // last sample the same way.
    for (std::size_t i = 0; i < fi; ++i) m[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fi));
    for (std::size_t i = 0; i < fo; ++i) m[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fo));
}

void fadeEdges(Stereo& s, double in, double out) {
    fadeEdges(s.l, in, out);
    fadeEdges(s.r, in, out);
}

// Truncates the buffer, or pads it with zeros, to the exact sample count.
void fitLength(Mono& m, double seconds) { m.resize(samplesFor(seconds), 0.0f); }

// Dividing by a0 leaves process five coefficients. a1 and a2 keep the sign the formulas give, and
// process subtracts them.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::setLowpass(double hz, double q) {
    // Clamping to between 10 Hz and 49% of kRate keeps w inside (0, pi). a is the RBJ alpha for
    // this q.
    double w = kTwoPi * std::clamp(hz, 10.0, kRate * 0.49) / kRate;
    double c = std::cos(w), a = std::sin(w) / (2 * q);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}
void Biquad::setHighpass(double hz, double q) {
    double w = kTwoPi * std::clamp(hz, 10.0, kRate * 0.49) / kRate;
    double c = std::cos(w), a = std::sin(w) / (2 * q);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}
void Biquad::setBandpass(double hz, double q) {
    double w = kTwoPi * std::clamp(hz, 10.0, kRate * 0.49) / kRate;
    double c = std::cos(w), a = std::sin(w) / (2 * q);
    set(a, 0, -a, 1 + a, -2 * c, 1 - a);
}
Biquad Biquad::lowpass(double hz, double q) {
    Biquad b;
    b.setLowpass(hz, q);
    return b;
}
Biquad Biquad::highpass(double hz, double q) {
    Biquad b;
    b.setHighpass(hz, q);
    return b;
}
Biquad Biquad::bandpass(double hz, double q) {
    Biquad b;
    b.setBandpass(hz, q);
    return b;
}
Biquad Biquad::peak(double hz, double q, double db) {
    Biquad b;
    // A is the square root of the linear gain. With db 0, A is 1, the numerator equals the
    // denominator and the filter is flat.
    double A = std::pow(10.0, db / 40.0);
    double w = kTwoPi * std::clamp(hz, 10.0, kRate * 0.49) / kRate;
    double c = std::cos(w), a = std::sin(w) / (2 * q);
    b.set(1 + a * A, -2 * c, 1 - a * A, 1 + a / A, -2 * c, 1 - a / A);
    return b;
}

Biquad Biquad::highShelf(double hz, double db) {
    Biquad b;
    double A = std::pow(10.0, db / 40.0);
    double w = kTwoPi * std::clamp(hz, 10.0, kRate * 0.49) / kRate;
    double c = std::cos(w);
    // This works out to 2·sqrt(A)·alpha, with alpha = sin(w)/2·sqrt(2), the RBJ alpha for a shelf
    // slope of 1.
    double sq = 2.0 * std::sqrt(A) * std::sin(w) / 2.0 * std::sqrt(2.0);
    b.set(A * ((A + 1) + (A - 1) * c + sq), -2 * A * ((A - 1) + (A + 1) * c), A * ((A + 1) + (A - 1) * c - sq),
          (A + 1) - (A - 1) * c + sq, 2 * ((A - 1) - (A + 1) * c), (A + 1) - (A - 1) * c - sq);
    return b;
}

double Biquad::process(double x) {
    // Transposed direct form II.
    double y = b0_ * x + z1_;
    // z1_ and z2_ carry state between calls until reset() clears them.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

namespace {
// The filter is taken by value, so each call starts from zero state.
void run(Mono& m, Biquad b) {
    for (auto& x : m) x = static_cast<float>(b.process(x));
}
template <class Set>
void runSweep(Mono& m, Set set) {
    Biquad b;
    for (std::size_t i = 0; i < m.size(); ++i) {
        // Coefficients are set at samples 0, 32, 64 and so on, before those samples are processed.
        // The default Biquad passes input through unchanged, so the first set at i=0 takes effect
        // before any filtering. Filter state carries across each change.
        if (i % 32 == 0) set(b, secondsOf(i));
        m[i] = static_cast<float>(b.process(m[i]));
    }
}
}  // namespace

void lowpass(Mono& m, double hz, double q) { run(m, Biquad::lowpass(hz, q)); }
void highpass(Mono& m, double hz, double q) { run(m, Biquad::highpass(hz, q)); }
void bandpass(Mono& m, double hz, double q) { run(m, Biquad::bandpass(hz, q)); }
void peakEq(Mono& m, double hz, double q, double db) { run(m, Biquad::peak(hz, q, db)); }
void sweepLowpass(Mono& m, const Curve& hz, double q) {
    runSweep(m, [&](Biquad& b, double t) { b.setLowpass(hz(t), q); });
}
void sweepBandpass(Mono& m, const Curve& hz, double q) {
    runSweep(m, [&](Biquad& b, double t) { b.setBandpass(hz(t), q); });
}
void sweepHighpass(Mono& m, const Curve& hz, double q) {
    runSweep(m, [&](Biquad& b, double t) { b.setHighpass(hz(t), q); });
}

void saturate(Mono& m, double drive) {
    double norm = std::tanh(drive);
    // Dividing by tanh(drive) maps an input of 1 to exactly 1. Example: with drive 2, an input of
    // 0.5 becomes tanh(1)/tanh(2) ≈ 0.79.
    for (auto& x : m) x = static_cast<float>(std::tanh(x * drive) / norm);
}

Mono modal(double seconds, const std::vector<Mode>& modes, double attack) {
    Mono m(samplesFor(seconds));
    for (const auto& md : modes) {
        // Modes at or above 45% of kRate are skipped, and each remaining mode is added into the
        // buffer on its own pass.
        if (md.hz >= kRate * 0.45) continue;
        double w = kTwoPi * md.hz / kRate;
        // dec is the per-sample factor that shrinks env by a factor of e over tau seconds. The
        // phasor starts at angle 0, so im traces a sine from zero.
        double dec = std::exp(-1.0 / (md.tau * kRate));
        double env = md.amp;
        // Rotating phasor: cheaper than sin() per sample and exact enough here.
        double c = std::cos(w), s = std::sin(w), re = 1.0, im = 0.0;
        for (std::size_t i = 0; i < m.size(); ++i) {
            double a = attack > 0 ? std::min(1.0, secondsOf(i) / attack) : 1.0;
            m[i] += static_cast<float>(im * env * a);
            double nre = re * c - im * s;
            im = re * s + im * c;
            re = nre;
            env *= dec;
        }
    }
    return m;
}

Mono metal(double seconds, double hz, double tau, Rng& rng, int partials) {
    // Ratios of a free bar with a little random detune so two metals differ.
    static const double kRatios[] = {1.0, 2.756, 5.404, 8.933, 13.34, 18.64, 24.8, 31.9};
    std::vector<Mode> modes;
    // At most 8 partials are used, and each one takes one random draw. Amplitude and tau fall with
    // k; for k=1 the amplitude is 1/1.7 ≈ 0.59 and tau is tau/1.35.
    for (int k = 0; k < partials && k < 8; ++k) {
        double r = kRatios[k] * (1.0 + 0.02 * rng.bipolar());
        modes.push_back({hz * r, 1.0 / (1.0 + k * 0.7), tau / (1.0 + 0.35 * k)});
    }
    return modal(seconds, modes);
}

Mono pluck(double seconds, double hz, double brightness, Rng& rng, double decay) {
    Mono m(samplesFor(seconds));
    // The loop length is the period rounded to whole samples, never less than 2. Example: 440 Hz
    // rounds 100.2 to 100 samples, so the pitch is 441 Hz.
    auto period = static_cast<std::size_t>(std::max(2.0, std::round(kRate / hz)));
    std::vector<double> line(period);
    for (auto& v : line) v = rng.bipolar();
    // Pre-filter the excitation: lower brightness = rounder attack.
    double prev = 0;
    for (auto& v : line) {
        // This is a one-pole smoother: brightness 1 keeps the raw noise, and 0 leaves the line all
        // zeros, which gives silence.
        prev = prev + brightness * (v - prev);
        v = prev;
    }
    std::size_t idx = 0;
    double last = 0;
    for (auto& x : m) {
        double cur = line[idx];
        double avg = 0.5 * (cur + last);
        last = cur;
        // Each pass writes back the average of this sample and the previous one, times decay. The
        // averaging dulls the tone each cycle, and decay sets the loss per round.
        line[idx] = avg * decay;
        x = static_cast<float>(cur);
        idx = (idx + 1) % period;
    }
    return m;
}

Mono voice(double seconds, const Curve& f0, Vowel from, Vowel to, double breath, double rough, Rng& rng) {
    // The first pass builds the source: a sawtooth plus breath noise, with a new pitch jitter of
    // up to ±rough (relative) every 64 samples.
    Mono src(samplesFor(seconds));
    Osc o;
    double jitter = 0;
    for (std::size_t i = 0; i < src.size(); ++i) {
        if (i % 64 == 0) jitter = rough * rng.bipolar();
        double f = f0(secondsOf(i)) * (1.0 + jitter);
        src[i] = static_cast<float>(0.7 * o.next(f, Wave::Saw) + breath * rng.bipolar());
    }
    Mono out(src.size());
    Biquad b1, b2, b3;
    // The 1e-6 floor stops a zero-length call from dividing by zero.
    double len = std::max(1e-6, seconds);
    for (std::size_t i = 0; i < src.size(); ++i) {
        if (i % 32 == 0) {
            double u = std::clamp(secondsOf(i) / len, 0.0, 1.0);
            b1.setBandpass(from.f1 + u * (to.f1 - from.f1), 6);
            b2.setBandpass(from.f2 + u * (to.f2 - from.f2), 8);
            b3.setBandpass(from.f3 + u * (to.f3 - from.f3), 10);
        }
        double x = src[i];
        // Three band-passes run in parallel at Q 6, 8 and 10, weighted 1, 0.6 and 0.3. Their
        // centres move linearly from `from` to `to` over the buffer.
        out[i] = static_cast<float>(b1.process(x) + 0.6 * b2.process(x) + 0.3 * b3.process(x));
    }
    return out;
}

Mono noiseHit(double seconds, double centre, double q, double attack, double tau, Rng& rng) {
    Mono n = whiteNoise(seconds, rng);
    bandpass(n, centre, q);
    envPerc(n, attack, tau);
    return n;
}

Mono noiseHit(double seconds, double centre, double q, double tau, Rng& rng) {
    // Uses a fixed 0.8 ms attack.
    return noiseHit(seconds, centre, q, 0.0008, tau, rng);
}

}  // namespace vaskelith::soundgen
