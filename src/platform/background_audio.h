#pragma once
// A sound output that opens on a thread of its own. Starting an audio system
// takes tens of milliseconds, and far more where a session bus must first
// be launched for it; the game's window need not wait for that. Until the
// output is open, what the game asks of it is kept in order, and it is all
// played the moment the output is taken over.

#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "platform/audio_output.h"

namespace vaskelith {

class BackgroundOpenedAudio : public AudioOutput {
public:
    using Opener = std::function<std::unique_ptr<AudioOutput>()>;
    // Starts opening at once.
    explicit BackgroundOpenedAudio(Opener open);
    // Waits for an opening still under way.
    ~BackgroundOpenedAudio() override;

    // On the thread that plays (the window's): takes the output over if it
    // has opened, and plays what was asked for meanwhile. True once it has.
    bool takeOverIfOpened();
    // The same, waiting for the opening to end.
    void takeOver();

    void playEffect(const std::filesystem::path& file) override;
    void playMusic(const std::filesystem::path& file, int playCount) override;
    void stopMusic() override;
    void setMusicVolume(int percent) override;
    void setEffectsVolume(int percent) override;
    void playEffectAtMusicVolume(const std::filesystem::path& file) override;
    void stopEffects() override;

private:
    void forward(std::function<void(AudioOutput&)> call);
    void takeOverFrom(std::unique_ptr<AudioOutput> output);

    std::future<std::unique_ptr<AudioOutput>> opening_;
    std::unique_ptr<AudioOutput> output_;
    std::vector<std::function<void(AudioOutput&)>> pending_;
};

}  // namespace vaskelith
