// The cost on the GUI thread of starting a sound effect that is already
// decoded: paid for every footstep and alarm, so it must stay far below a
// millisecond. Runs on SDL's dummy driver unless SDL_AUDIODRIVER names
// another.

#ifdef VASKELITH_HAVE_SDL_AUDIO

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>

#include "platform/sdl/sdl_audio.h"

namespace {

namespace fs = std::filesystem;

// Ten seconds of a quiet tone: long enough that no channel frees itself
// while a benchmark runs.
fs::path writeLongEffect() {
    constexpr std::uint32_t rate = 22050;
    constexpr std::uint32_t frames = 10 * rate;
    std::string wav = "RIFF";
    auto put = [&wav](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(36 + 2 * frames, 4);
    wav += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(2 * rate, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(2 * frames, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double s = 1000 * std::sin(2 * std::numbers::pi * 440 * i / rate);
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(s)), 2);
    }
    const fs::path file = fs::temp_directory_path() / ("vaskelith-bench-" + std::to_string(getpid()) + ".wav");
    std::ofstream(file, std::ios::binary).write(wav.data(), static_cast<std::streamsize>(wav.size()));
    return file;
}

struct OpenOutput {
    OpenOutput() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        audio = vaskelith::openSdlAudio();
        audio->playEffect(file);  // decode it into the cache
        audio->stopEffects();
    }
    ~OpenOutput() {
        audio.reset();
        std::error_code ignored;
        fs::remove(file, ignored);
    }
    fs::path file = writeLongEffect();
    std::unique_ptr<vaskelith::AudioOutput> audio;
};

void BM_PlayCachedEffectOnFreeChannel(benchmark::State& state) {
    OpenOutput out;
    if (dynamic_cast<vaskelith::SilentAudio*>(out.audio.get()) != nullptr) {
        state.SkipWithError("no audio device");
        return;
    }
    const int channels = vaskelith::sdlEffectChannels();
    int playing = 0;
    for (auto _ : state) {
        out.audio->playEffect(out.file);
        if (++playing == channels) {
            state.PauseTiming();
            out.audio->stopEffects();
            playing = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PlayCachedEffectOnFreeChannel);

// Every channel is busy, so each play also finds and takes the oldest one.
void BM_PlayCachedEffectAllChannelsBusy(benchmark::State& state) {
    OpenOutput out;
    if (dynamic_cast<vaskelith::SilentAudio*>(out.audio.get()) != nullptr) {
        state.SkipWithError("no audio device");
        return;
    }
    for (int i = 0; i < vaskelith::sdlEffectChannels(); ++i) out.audio->playEffect(out.file);
    for (auto _ : state) out.audio->playEffect(out.file);
}
BENCHMARK(BM_PlayCachedEffectAllChannelsBusy);

}  // namespace

#endif
