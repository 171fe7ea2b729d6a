#pragma once
#include <memory>

#include "platform/audio_output.h"

namespace vaskelith {

// The sound output of the desktop game; the one place that chooses it.
std::unique_ptr<AudioOutput> openAudioOutput();

}  // namespace vaskelith
