// The sound output on a thread of its own: the caller never waits for it,
// nothing asked for is lost or reordered, and a quiet output is let rest.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio_thread.h"

using namespace vaskelith;
using namespace std::chrono_literals;

namespace {
// Shared by the test thread and the audio thread. The mutex guards both the call list and the id
// of the thread that made the last call. get() returns a copy under the lock, so the test can read
// while the output is still being called.
struct Heard {
    std::mutex mutex;
    std::vector<std::string> calls;
    std::thread::id thread;
    void add(const std::string& call) {
        const std::lock_guard lock(mutex);
        calls.push_back(call);
        thread = std::this_thread::get_id();
    }
    std::vector<std::string> get() {
        const std::lock_guard lock(mutex);
        return calls;
    }
};

// Every call becomes one line in Heard. When loud is set, sounding() reports it; when looks is
// set, each query is counted. With looks null nothing is counted, and with loud null the output
// always reads as quiet.
struct Recorder : AudioOutput {
    Heard* heard;
    std::atomic<bool>* loud = nullptr;
    std::atomic<int>* looks = nullptr;
    explicit Recorder(Heard* h) : heard(h) {}
    void playEffect(const std::filesystem::path& f) override { heard->add("effect " + f.string()); }
    void playMusic(const std::filesystem::path& f, int n) override {
        heard->add("music " + f.string() + " " + std::to_string(n));
    }
    void stopMusic() override { heard->add("stop"); }
    void setMusicVolume(int p) override { heard->add("music volume " + std::to_string(p)); }
    void setEffectsVolume(int p) override { heard->add("effects volume " + std::to_string(p)); }
    void playEffectAtMusicVolume(const std::filesystem::path& f) override { heard->add("sample " + f.string()); }
    void stopEffects() override { heard->add("stop effects"); }
    bool sounding() override {
        if (looks != nullptr) ++*looks;
        return loud != nullptr && *loud;
    }
    void rest() override { heard->add("rest"); }
};

// Polls every 5 ms until the predicate holds, and returns false once the limit has passed without
// it.
template <typename Predicate>
bool within(std::chrono::milliseconds limit, Predicate done) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}
}  // namespace

TEST(AudioThread, WhatIsAskedWhileItOpensPlaysInOrderOnItsOwnThread) {
    Heard heard;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The opener blocks until the test releases it. Every call made in the meantime has to be
    // held, so none of them may reach the recorder yet.
    AudioThread audio([&heard, released]() -> std::unique_ptr<AudioOutput> {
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
    // After 50 ms nothing has been heard, so neither the calls nor the thread waited on the
    // device.
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(heard.get().empty());

    release.set_value();
    audio.playEffect("step10.wav");
    audio.drain();
    // The seven calls made while the device was opening arrive in the order asked, ahead of the
    // one made after it opened.
    EXPECT_EQ(heard.get(), (std::vector<std::string>{"music volume 71", "music gamebegin.mp3 1", "effect button.wav",
                                                     "stop", "effects volume 50", "sample musicsample.wav",
                                                     "stop effects", "effect step10.wav"}));
    // The recorder last ran on a thread other than the test's.
    EXPECT_NE(heard.thread, std::this_thread::get_id());
}

TEST(AudioThread, TheCallerNeverWaitsForABusyOutput) {
    // An output stuck in a call, as the SDL output is while the device is locked
    // or a file is read: the game's calls still return at once.
    Heard heard;
    std::promise<void> unstick;
    std::shared_future<void> unstuck = unstick.get_future().share();
    struct Stuck : Recorder {
        std::shared_future<void> unstuck;
        Stuck(Heard* h, std::shared_future<void> u) : Recorder(h), unstuck(std::move(u)) {}
        void playEffect(const std::filesystem::path& f) override {
            unstuck.wait();
            Recorder::playEffect(f);
        }
    };
    AudioThread audio([&] { return std::make_unique<Stuck>(&heard, unstuck); });
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) audio.playEffect("step" + std::to_string(i) + ".wav");
    // The first playEffect blocks inside the output. Queuing all 100 calls still has to take under
    // 200 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms);
    EXPECT_TRUE(heard.get().empty());
    unstick.set_value();
    audio.drain();
    const auto calls = heard.get();
    // Once unstuck, all 100 calls arrive, the last one asked being the last one played.
    ASSERT_EQ(calls.size(), 100u);
    EXPECT_EQ(calls.back(), "effect step99.wav");
}

TEST(AudioThread, AQuietOutputRestsAndTheThreadThenSleeps) {
    Heard heard;
    std::atomic<bool> loud = true;
    std::atomic<int> looks = 0;
    // Its time-span argument is shorter than the 600 ms the test waits below. While the output
    // keeps sounding, no rest comes anyway.
    AudioThread audio(
        [&]() -> std::unique_ptr<AudioOutput> {
            auto output = std::make_unique<Recorder>(&heard);
            output->loud = &loud;
            output->looks = &looks;
            return output;
        },
        100ms);
    audio.playEffect("alarm1a.wav");
    audio.drain();
    // While something sounds the device is kept, however long.
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(heard.get(), std::vector<std::string>{"effect alarm1a.wav"});

    loud = false;
    // Two lines means the effect followed by exactly one rest, once the output turned quiet.
    ASSERT_TRUE(within(2s, [&] { return heard.get().size() == 2; })) << "never rested";
    EXPECT_EQ(heard.get().back(), "rest");
    // Resting, the thread asks nothing until the game asks for a sound.
    const int looked = looks;
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(looks, looked);

    audio.playEffect("step10.wav");
    audio.drain();
    EXPECT_EQ(heard.get().back(), "effect step10.wav");
    // A new sound wakes the output, and it rests again once that sound's output is quiet.
    ASSERT_TRUE(within(2s, [&] { return heard.get().back() == "rest"; })) << "did not rest again";
}

TEST(AudioThread, AnOutputThatCannotOpenLeavesTheGameSilent) {
    // One opener returns no output and the other throws. With either, the calls and drain must
    // simply return; finishing the loop is the test.
    for (const AudioThread::Opener& open : std::vector<AudioThread::Opener>{
             []() -> std::unique_ptr<AudioOutput> { return nullptr; },
             []() -> std::unique_ptr<AudioOutput> { throw std::runtime_error("no device"); }}) {
        AudioThread audio(open, 10ms);
        audio.playEffect("button.wav");
        audio.playMusic("js1.mp3", -1);
        audio.drain();
    }
}
