#include "soundgen/mastering.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "soundgen/synth.h"

namespace vaskelith::soundgen {

namespace {

Mono weighted(const Mono& m) {
    Mono w = m;
    Biquad shelf = Biquad::highShelf(1500.0, 4.0);
    Biquad hp = Biquad::highpass(40.0, 0.5);
    for (auto& x : w) x = static_cast<float>(hp.process(shelf.process(x)));
    return w;
}

double meanSquare(const Mono& m, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(m[i]) * m[i];
    return to > from ? sum / static_cast<double>(to - from) : 0.0;
}

}  // namespace

double loudnessDb(const Stereo& s) {
    if (s.size() == 0) return -200.0;
    Mono l = weighted(s.l), r = weighted(s.r);
    std::size_t block = samplesFor(0.05), hop = samplesFor(0.025);
    std::vector<double> powers;
    if (s.size() <= block) {
        powers.push_back(0.5 * (meanSquare(l, 0, l.size()) + meanSquare(r, 0, r.size())));
    } else {
        for (std::size_t at = 0; at + block <= s.size(); at += hop)
            powers.push_back(0.5 * (meanSquare(l, at, at + block) + meanSquare(r, at, at + block)));
    }
    double top = *std::max_element(powers.begin(), powers.end());
    if (top <= 0) return -200.0;
    double gate = top * std::pow(10.0, -20.0 / 10.0);
    double sum = 0;
    int count = 0;
    for (double p : powers) {
        if (p >= gate) {
            sum += p;
            ++count;
        }
    }
    return 10.0 * std::log10(sum / count);
}

double rmsDb(const Stereo& s) {
    if (s.size() == 0) return -200.0;
    const double power = 0.5 * (meanSquare(s.l, 0, s.size()) + meanSquare(s.r, 0, s.size()));
    return power > 0 ? 10.0 * std::log10(power) : -200.0;
}

void limitPeak(Stereo& s, double ceilingDb) {
    std::size_t n = s.size();
    if (n == 0) return;
    double ceiling = dbToGain(ceilingDb);
    std::vector<double> need(n);
    for (std::size_t i = 0; i < n; ++i) {
        double p = std::max(std::fabs(s.l[i]), std::fabs(s.r[i]));
        need[i] = p > ceiling ? ceiling / p : 1.0;
    }
    const std::size_t look = samplesFor(0.0015);
    // Minimum over the look-ahead window [i, i + look].
    std::vector<double> ahead(n);
    for (std::size_t i = 0; i < n; ++i) {
        double m = 1.0;
        for (std::size_t k = i; k < std::min(n, i + look + 1); ++k) m = std::min(m, need[k]);
        ahead[i] = m;
    }
    // Averaging the windowed minimum over the same span ramps the gain down
    // before each peak and still keeps it at or under what the peak needs.
    std::vector<double> avg(n);
    double acc = 0;
    for (std::size_t i = 0; i < n; ++i) {
        acc += ahead[i];
        if (i > look) acc -= ahead[i - look - 1];
        std::size_t missing = i >= look ? 0 : look - i;  // before the start: unity
        avg[i] = (acc + static_cast<double>(missing)) / static_cast<double>(look + 1);
    }
    const double release = 1.0 - std::exp(-1.0 / (0.06 * kRate));
    double g = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        g = avg[i] < g ? avg[i] : g + (avg[i] - g) * release;
        s.l[i] = static_cast<float>(s.l[i] * g);
        s.r[i] = static_cast<float>(s.r[i] * g);
    }
    double p = peakOf(s);
    if (p > ceiling) scale(s, ceiling / p);
}

Stereo finishEffect(Stereo s, double maxSeconds, double targetDb, double ceilingDb) {
    // Trailing near-silence would only delay the next cue.
    double peak = peakOf(s);
    if (peak <= 0) return s;
    double floor = peak * dbToGain(-60.0);
    std::size_t end = s.size();
    while (end > 0 && std::fabs(s.l[end - 1]) < floor && std::fabs(s.r[end - 1]) < floor) --end;
    end = std::min(s.size(), end + samplesFor(0.01));
    // The start is kept as the recipe made it: a marked step must begin exactly
    // like the plain one.
    Stereo t = std::move(s);
    t.resize(end);
    if (t.size() > samplesFor(maxSeconds)) {
        t.resize(samplesFor(maxSeconds));
        fadeEdges(t, 0.0, 0.08);
    }
    highpass(t.l, 20.0, 0.6);
    highpass(t.r, 20.0, 0.6);
    // Limiting a peaky sound lowers its loudness again; a few rounds converge.
    for (int pass = 0; pass < 12; ++pass) {
        double miss = targetDb - loudnessDb(t);
        if (pass > 0 && std::fabs(miss) < 0.1) break;
        scale(t, dbToGain(miss));
        limitPeak(t, ceilingDb);
    }
    fadeEdges(t, 0.002, 0.012);
    return t;
}

namespace {

// Fourth order, so that the rumble goes and the bass notes stay. A loop is
// filtered twice round and the second round kept: the filter then starts
// from the loop's own end and the join stays seamless. The cut also takes
// away any DC.
void cutRumble(Stereo& s, bool loop) {
    for (Mono* ch : {&s.l, &s.r}) {
        Biquad first = Biquad::highpass(kMusicLowCutHz, 0.54);
        Biquad second = Biquad::highpass(kMusicLowCutHz, 1.31);
        const std::size_t n = ch->size();
        for (std::size_t i = loop ? 0 : n; i < 2 * n; ++i) {
            float& x = (*ch)[i % n];
            const double y = second.process(first.process(x));
            if (i >= n) x = static_cast<float>(y);
        }
    }
}

// The one gain that brings music under both of its bounds.
double musicGain(const Stereo& s) {
    return dbToGain(std::min(kMusicLoudnessDb - loudnessDb(s), kMusicRmsMaxDb - rmsDb(s)));
}

}  // namespace

Stereo finishMusicEffect(Stereo s, double maxSeconds) {
    cutRumble(s, false);
    Stereo t = finishEffect(std::move(s), maxSeconds, kMusicLoudnessDb);
    // Only ever down: the peaks stay under the ceiling.
    scale(t, std::min(1.0, musicGain(t)));
    return t;
}

Stereo finishMusic(Stereo s, bool loop) {
    cutRumble(s, loop);
    double gain = musicGain(s);
    double peak = peakOf(s) * gain;
    double ceiling = dbToGain(kCeilingDb - 0.5);
    if (peak > ceiling) gain *= ceiling / peak;
    scale(s, gain);
    if (!loop) {
        // A jingle ends where its tail has died away, and well before ten seconds.
        double floor = peakOf(s) * dbToGain(-60.0);
        std::size_t end = s.size();
        while (end > 0 && std::fabs(s.l[end - 1]) < floor && std::fabs(s.r[end - 1]) < floor) --end;
        s.resize(std::min({s.size(), end + samplesFor(0.05), samplesFor(kJingleMaxSeconds)}));
        fadeEdges(s, 0.005, 0.3);
    }
    return s;
}

}  // namespace vaskelith::soundgen
