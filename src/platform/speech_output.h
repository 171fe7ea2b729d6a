#pragma once
// Speech through the system's speech service behind the desktop platform,
// kept apart from the window toolkit like the sound output.

#include <string>

namespace vaskelith {

class SpeechOutput {
public:
    virtual ~SpeechOutput() = default;
    // Says text, cutting off what is being said. The first call connects to
    // the service; false when it cannot be reached (nothing is said then).
    virtual bool speak(const std::string& text) = 0;
    // Stops speaking and closes the connection.
    virtual void stop() = 0;
};

// A desktop without a speech service: every request is refused.
class NoSpeech : public SpeechOutput {
public:
    bool speak(const std::string&) override { return false; }
    void stop() override {}
};

}  // namespace vaskelith
