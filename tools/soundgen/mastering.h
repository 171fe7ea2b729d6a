#pragma once
// The last stage every file goes through: trimmed, free of DC, brought to a
// common loudness and held under the peak ceiling, with soft ends.
#include "soundgen/signal.h"

namespace vaskelith::soundgen {

// Every effect lands near this loudness so no cue drowns another.
constexpr double kEffectLoudnessDb = -20.0;
constexpr double kMusicLoudnessDb = -21.0;
// Leaves room under -1 dBFS for rounding to 16 bits and MP3 overshoot.
constexpr double kCeilingDb = -1.5;
constexpr double kJingleMaxSeconds = 9.0;

// Gated, frequency-weighted loudness in dB relative to full scale: the power
// of the 50 ms blocks within 20 dB of the loudest block, after a high-shelf
// lift above 1.5 kHz and a cut below 40 Hz (the ear's rough weighting).
double loudnessDb(const Stereo& s);

// Peak-limits to `ceilingDb` with a short look-ahead, without clicks.
void limitPeak(Stereo& s, double ceilingDb);

// Trims silence, cuts to maxSeconds, removes DC, normalises, limits, fades.
Stereo finishEffect(Stereo s, double maxSeconds);
// Music: loops keep their exact length and periodicity (one gain for the
// whole piece, no edge fades); jingles get soft ends.
Stereo finishMusic(Stereo s, bool loop);

}  // namespace vaskelith::soundgen
