#include "app/audio_factory.h"

namespace vaskelith {

std::unique_ptr<AudioOutput> openAudioOutput() {
    // Silent until the mixer output is wired in here.
    return std::make_unique<SilentAudio>();
}

}  // namespace vaskelith
