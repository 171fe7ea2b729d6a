#include "platform/speechd/speechd_speech.h"

#include <libspeechd.h>

#include <cstdlib>
#include <string>
#include <utility>

namespace vaskelith {

namespace {
class SpeechDispatcher final : public SpeechOutput {
public:
    explicit SpeechDispatcher(std::string language) : language_(std::move(language)) {}
    ~SpeechDispatcher() override { stop(); }
    SpeechDispatcher(const SpeechDispatcher&) = delete;
    SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;

    bool speak(const std::string& text) override {
        if (connection_ == nullptr && !connect()) return false;
        // Cancelling first, rather than trusting the priorities, makes the
        // newest message the one heard, whatever the service's settings.
        spd_cancel(connection_);
        if (spd_say(connection_, SPD_TEXT, text.c_str()) >= 0) return true;
        // The service went away (restarted, or its session ended): one new
        // connection is tried before the player is told.
        stop();
        return connect() && spd_say(connection_, SPD_TEXT, text.c_str()) >= 0;
    }

    void stop() override {
        if (connection_ == nullptr) return;
        spd_cancel(connection_);
        spd_close(connection_);
        connection_ = nullptr;
    }

private:
    bool connect() {
        char* error = nullptr;
        // Single mode: the game never asks for the service's callbacks, so
        // no thread of the library runs beside the game's one thread.
        connection_ = spd_open2("vaskelith", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
        std::free(error);  // the player hears that speech is missing; the details help nobody
        if (connection_ == nullptr) return false;
        spd_set_language(connection_, language_.c_str());
        return true;
    }

    std::string language_;
    SPDConnection* connection_ = nullptr;
};
}  // namespace

std::unique_ptr<SpeechOutput> openSpeechDispatcher(Language language) {
    return std::make_unique<SpeechDispatcher>(language == Language::English ? "en" : "zh");
}

}  // namespace vaskelith
