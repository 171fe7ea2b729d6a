// The sound output opened on a thread of its own: nothing the game asks for
// while it opens is lost or reordered.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/background_audio.h"

using namespace vaskelith;

namespace {
// Each call on the recorder appends one line to a vector owned by the test, so the test can check
// both the order and the arguments of the calls with a single comparison of strings. The recorder
// holds only a pointer, so that vector must outlive it.
struct Recorder : AudioOutput {
    std::vector<std::string>* heard;
    explicit Recorder(std::vector<std::string>* h) : heard(h) {}
    void playEffect(const std::filesystem::path& f) override { heard->push_back("effect " + f.string()); }
    void playMusic(const std::filesystem::path& f, int n) override {
        heard->push_back("music " + f.string() + " " + std::to_string(n));
    }
    void stopMusic() override { heard->push_back("stop"); }
    void setMusicVolume(int p) override { heard->push_back("music volume " + std::to_string(p)); }
    void setEffectsVolume(int p) override { heard->push_back("effects volume " + std::to_string(p)); }
    void playEffectAtMusicVolume(const std::filesystem::path& f) override { heard->push_back("sample " + f.string()); }
    void stopEffects() override { heard->push_back("stop effects"); }
};
}  // namespace

TEST(BackgroundOpenedAudio, WhatIsAskedWhileItOpensPlaysInOrderOnceItIsOpen) {
    std::vector<std::string> heard;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The opener blocks on the shared future until the test sets the promise. While it waits there
    // is no output, so every call made before the release has to be held somewhere. `heard` is
    // captured by reference so the recorder writes into the test's own vector.
    BackgroundOpenedAudio audio([&heard, released]() -> std::unique_ptr<AudioOutput> {
        released.wait();  // the device takes its time
        return std::make_unique<Recorder>(&heard);
    });

    audio.setMusicVolume(71);
    audio.playMusic("gamebegin.mp3", 1);
    audio.playEffect("button.wav");
    audio.stopMusic();
    audio.setEffectsVolume(50);
    audio.playEffectAtMusicVolume("musicsample.wav");
    audio.stopEffects();
    // While the opener is still blocked, takeOverIfOpened reports false. `heard` staying empty
    // shows that none of the seven calls reached an output early.
    EXPECT_FALSE(audio.takeOverIfOpened());
    EXPECT_TRUE(heard.empty());

    // Releasing the promise lets the opener return the recorder. After takeOver, the seven held
    // calls appear first, in the order they were made, and only then the effect asked for
    // afterwards.
    release.set_value();
    audio.takeOver();
    audio.playEffect("step10.wav");  // straight through now
    EXPECT_TRUE(audio.takeOverIfOpened());
    EXPECT_EQ(heard, (std::vector<std::string>{"music volume 71", "music gamebegin.mp3 1", "effect button.wav", "stop",
                                               "effects volume 50", "sample musicsample.wav", "stop effects",
                                               "effect step10.wav"}));
}

TEST(BackgroundOpenedAudio, AnOutputThatCannotOpenLeavesTheGameSilent) {
    // The opener yields no output at all. The calls made before and after takeOver must simply
    // return, and takeOverIfOpened still reports true. So true means the opening has finished, not
    // that an output exists.
    BackgroundOpenedAudio audio([]() -> std::unique_ptr<AudioOutput> { return nullptr; });
    audio.playEffect("button.wav");
    audio.takeOver();
    audio.playMusic("js1.mp3", -1);
    EXPECT_TRUE(audio.takeOverIfOpened());
}
