#pragma once
// Sound output on SDL's audio device: effects mixed over each other on
// channels of their own, one MP3 stream (libmpg123) for music, mixed by us
// in SDL's callback. SDL's audio subsystem is process-wide, so at most one
// SDL output is open at a time.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/audio_output.h"

namespace vaskelith {

// Opens the default audio device. When no device can be opened (no driver,
// no sound card, or an SDL output is already open) the result is a
// SilentAudio, so the game stays playable without sound.
std::unique_ptr<AudioOutput> openSdlAudio();

// For tests: how many times `audio` has decoded an effect file, failed
// attempts included. 0 for an output that is not an SDL output.
std::size_t sdlEffectDecodeCount(const AudioOutput& audio);

// For tests: whether `audio` holds its device (not resting). False for an
// output that is not an SDL output.
bool sdlDeviceOpen(const AudioOutput& audio);

// For tests: how many effects can sound at once.
int sdlEffectChannels();

// For tests: the length in bytes of each effect sounding now, one entry a
// busy channel; whether music plays.
std::vector<std::size_t> sdlPlayingEffectBytes(const AudioOutput& audio);
bool sdlMusicPlaying(const AudioOutput& audio);

}  // namespace vaskelith
