#include "app/audio_factory.h"

#include "platform/sdl/sdl_audio.h"

namespace vaskelith {

std::unique_ptr<AudioOutput> openAudioOutput() {
    // Falls back to a silent output by itself when no device can be opened.
    return openSdlAudio();
}

}  // namespace vaskelith
