#pragma once
// A sound output driven from a thread of its own. The window's thread only
// hands over what it asks for and goes on at once: it never waits for the
// device to open (tens of milliseconds, far more where a session bus must
// first be launched), for the mixer to finish a buffer, for a file to be
// read and decoded. The calls run on the audio thread in the order given.
// Once nothing has sounded for a while the output is let go to rest
// (AudioOutput::rest), and the thread sleeps until the next call.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio_output.h"

namespace vaskelith {

class AudioThread : public AudioOutput {
public:
    using Opener = std::function<std::unique_ptr<AudioOutput>()>;

    // Long enough that a player walking or fighting keeps the device; two
    // seconds of silence are a pause in the game.
    static constexpr std::chrono::milliseconds kRestAfter{2000};

    // Starts the thread, which opens the output first.
    explicit AudioThread(Opener open, std::chrono::milliseconds restAfter = kRestAfter);
    // Runs what was asked for, then closes the output on its own thread.
    ~AudioThread() override;
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;

    // Returns once every call made before it has run (tests, benchmarks).
    void drain();

    void playEffect(const std::filesystem::path& file) override;
    void playMusic(const std::filesystem::path& file, int playCount) override;
    void stopMusic() override;
    void setMusicVolume(int percent) override;
    void setEffectsVolume(int percent) override;
    void playEffectAtMusicVolume(const std::filesystem::path& file) override;
    void stopEffects() override;

private:
    using Call = std::function<void(AudioOutput&)>;
    void post(Call call);
    void run(Opener open);

    const std::chrono::milliseconds restAfter_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::vector<Call> calls_;
    unsigned long long posted_ = 0;
    unsigned long long done_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace vaskelith
