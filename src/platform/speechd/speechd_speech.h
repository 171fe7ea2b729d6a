#pragma once
// Direct speech through speech-dispatcher's C library.

#include <memory>

#include "platform/speech_output.h"
#include "world/texts.h"

namespace vaskelith {

// A speech output that connects at its first text (starting the service
// when the desktop allows it) and says every text in the game's language,
// each cutting off the one before.
std::unique_ptr<SpeechOutput> openSpeechDispatcher(Language language);

}  // namespace vaskelith
