#pragma once
// Sound output through SDL_mixer: effects mixed over each other on their own
// channels, one MP3 stream for music. SDL_mixer's state is process-wide, so
// at most one SDL output is open at a time.

#include <cstddef>
#include <memory>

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

}  // namespace vaskelith
