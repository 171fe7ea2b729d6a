#include "platform/audio_thread.h"

#include <utility>

namespace vaskelith {

namespace {
using Clock = std::chrono::steady_clock;
// While the device is held, how often the thread looks whether it still
// sounds; a look costs nothing beside the mixer's own wake-ups.
constexpr std::chrono::milliseconds kListenEvery{250};
}  // namespace

AudioThread::AudioThread(Opener open, std::chrono::milliseconds restAfter)
    : restAfter_(restAfter), thread_([this, open = std::move(open)] { run(open); }) {}

AudioThread::~AudioThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void AudioThread::run(Opener open) {
    std::unique_ptr<AudioOutput> output;
    try {
        output = open();
    } catch (...) {
        // An opener that failed leaves the game silent, never broken.
    }
    if (!output) output = std::make_unique<SilentAudio>();

    // Set while the output may hold its device: from a call until it has
    // been quiet for restAfter_.
    bool held = false;
    bool quiet = false;
    Clock::time_point quietSince;
    std::vector<Call> batch;
    std::unique_lock lock(mutex_);
    for (;;) {
        if (calls_.empty() && !stopping_) {
            if (held)
                wake_.wait_for(lock, kListenEvery);
            else
                wake_.wait(lock, [this] { return !calls_.empty() || stopping_; });
        }
        batch.swap(calls_);
        const bool stop = stopping_ && batch.empty();
        lock.unlock();
        for (const Call& call : batch) {
            try {
                call(*output);
            } catch (...) {
                // Out of memory for a file name: that one request is lost.
            }
        }
        if (!batch.empty()) held = true;
        if (held) {
            if (output->sounding()) {
                quiet = false;
            } else if (!quiet) {
                quiet = true;
                quietSince = Clock::now();
            } else if (Clock::now() - quietSince >= restAfter_) {
                output->rest();
                held = false;
                quiet = false;
            }
        }
        lock.lock();
        done_ += batch.size();
        batch.clear();
        drained_.notify_all();
        if (stop) break;
    }
    lock.unlock();
    output.reset();
}

void AudioThread::post(Call call) {
    {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
        ++posted_;
    }
    wake_.notify_one();
}

void AudioThread::drain() {
    std::unique_lock lock(mutex_);
    const unsigned long long until = posted_;
    drained_.wait(lock, [&] { return done_ >= until; });
}

void AudioThread::playEffect(const std::filesystem::path& file) {
    post([file](AudioOutput& a) { a.playEffect(file); });
}

void AudioThread::playMusic(const std::filesystem::path& file, int playCount) {
    post([file, playCount](AudioOutput& a) { a.playMusic(file, playCount); });
}

void AudioThread::stopMusic() {
    post([](AudioOutput& a) { a.stopMusic(); });
}

void AudioThread::setMusicVolume(int percent) {
    post([percent](AudioOutput& a) { a.setMusicVolume(percent); });
}

void AudioThread::setEffectsVolume(int percent) {
    post([percent](AudioOutput& a) { a.setEffectsVolume(percent); });
}

void AudioThread::playEffectAtMusicVolume(const std::filesystem::path& file) {
    post([file](AudioOutput& a) { a.playEffectAtMusicVolume(file); });
}

void AudioThread::stopEffects() {
    post([](AudioOutput& a) { a.stopEffects(); });
}

}  // namespace vaskelith
