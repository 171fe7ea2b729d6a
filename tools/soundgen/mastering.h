#pragma once
// The last stage every file goes through: trimmed, free of DC, brought to a
// common loudness and held under the peak ceiling, with soft ends.
#include "soundgen/signal.h"

namespace vaskelith::soundgen {

// Every effect lands near this loudness so no cue drowns another.
constexpr double kEffectLoudnessDb = -20.0;
// A cue that only confirms (a key pressed while busy) sits under the others,
// so that a held key's repeats never cover them.
constexpr double kSoftLoudnessDb = kEffectLoudnessDb - 12.0;
// The player finds the way by the cues: the music (and the sample that
// stands for it) sits well under them, by the weighted loudness and by the
// plain RMS too, which counts the low notes the weighting discounts (the
// effects' plain RMS is about -23 dBFS).
constexpr double kMusicLoudnessDb = kEffectLoudnessDb - 14.5;
constexpr double kMusicRmsMaxDb = -36.5;
// Below this the music holds only rumble that small speakers cannot play
// and that would still mask the cues on large ones.
constexpr double kMusicLowCutHz = 55.0;
// Leaves room under -1 dBFS for rounding to 16 bits and MP3 overshoot.
constexpr double kCeilingDb = -1.5;
// A step or a jump and the "something is here" cue that rides on it are
// played at the same moment and add up in the mixer: the sounds of a move
// stay under this, so that the pair stays under full scale.
constexpr double kMoveCeilingDb = -3.0;
constexpr double kJingleMaxSeconds = 9.0;

// Gated, frequency-weighted loudness in dB relative to full scale: the power
// of the 50 ms blocks within 20 dB of the loudest block, after a high-shelf
// lift above 1.5 kHz and a cut below 40 Hz (the ear's rough weighting).
double loudnessDb(const Stereo& s);

// Peak-limits to `ceilingDb` with a short look-ahead, without clicks.
void limitPeak(Stereo& s, double ceilingDb);

// Plain RMS of both channels in dB relative to full scale.
double rmsDb(const Stereo& s);

// Trims silence, cuts to maxSeconds, removes DC, brings the loudness to
// `targetDb`, limits to `ceilingDb`, fades.
Stereo finishEffect(Stereo s, double maxSeconds, double targetDb = kEffectLoudnessDb, double ceilingDb = kCeilingDb);
// An effect that stands for the music (the sample of the music volume): an
// effect's ends and length, the music's low cut and bounds.
Stereo finishMusicEffect(Stereo s, double maxSeconds);
// Music: the low rumble cut, then one gain for the whole piece that meets
// both music bounds. Loops keep their exact length and periodicity (the
// filter runs around the loop, no edge fades); jingles get soft ends.
Stereo finishMusic(Stereo s, bool loop);

}  // namespace vaskelith::soundgen
