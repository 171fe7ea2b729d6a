// The SDL output heard through SDL's disk driver: whatever the mixer sends
// to the device lands in a raw file (44.1 kHz, 16-bit, stereo) that the
// tests read back once the output is closed.

#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <lame/lame.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace vaskelith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kOutputRate = 44100;
constexpr int kWindowFrames = kOutputRate / 100;  // 10 ms
constexpr double kLoudRms = 1000.0;

std::vector<std::int16_t> sine(double seconds, double hz, int amplitude, int rate) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            static_cast<std::int16_t>(amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    }
    return samples;
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

// A mono 16-bit WAV at 22.05 kHz, so that loading also converts it.
void writeWav(const fs::path& file, double seconds, double hz, int amplitude) {
    constexpr int rate = 22050;
    const auto samples = sine(seconds, hz, amplitude, rate);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    writeBytes(file, out);
}

void writeMp3(const fs::path& file, double seconds, double hz, int amplitude) {
    auto samples = sine(seconds, hz, amplitude, kOutputRate);
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, kOutputRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 64);
    lame_set_bWriteVbrTag(lame, 0);
    ASSERT_EQ(lame_init_params(lame), 0);
    std::vector<unsigned char> mp3(samples.size() * 5 / 4 + 2 * 7200);
    const int body = lame_encode_buffer(lame, samples.data(), samples.data(), static_cast<int>(samples.size()),
                                        mp3.data(), static_cast<int>(mp3.size()));
    ASSERT_GT(body, 0);
    const int tail = lame_encode_flush(lame, mp3.data() + body, static_cast<int>(mp3.size()) - body);
    ASSERT_GE(tail, 0);
    lame_close(lame);
    writeBytes(file, std::string(mp3.begin(), mp3.begin() + body + tail));
}

std::string noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

struct Level {
    int peak = 0;
    int loudWindows = 0;  // 10 ms windows whose RMS is above kLoudRms
    double loudRms = 0;   // RMS over the loud windows only
};

// `frames` is interleaved stereo.
Level measure(const std::vector<std::int16_t>& frames) {
    Level level;
    double loudEnergy = 0;
    const std::size_t window = 2 * kWindowFrames;
    for (std::size_t start = 0; start + window <= frames.size(); start += window) {
        double energy = 0;
        for (std::size_t i = start; i < start + window; ++i) {
            energy += static_cast<double>(frames[i]) * frames[i];
            level.peak = std::max(level.peak, std::abs(static_cast<int>(frames[i])));
        }
        if (std::sqrt(energy / window) > kLoudRms) {
            ++level.loudWindows;
            loudEnergy += energy;
        }
    }
    if (level.loudWindows > 0) level.loudRms = std::sqrt(loudEnergy / (level.loudWindows * window));
    return level;
}

bool waitUntilMusicEnds(const AudioOutput& audio) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (sdlMusicPlaying(audio)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// SDL names the thread that mixes for a device SDLAudioP<n>, from the
// thread itself once it runs: waits up to a second for `expected` of them.
int sdlMixingThreads(int expected) {
    int threads = 0;
    const auto deadline = std::chrono::steady_clock::now() + 1s;
    do {
        threads = 0;
        for (const auto& task : fs::directory_iterator("/proc/self/task")) {
            std::ifstream comm(task.path() / "comm");
            std::string name;
            std::getline(comm, name);
            if (name.rfind("SDLAudio", 0) == 0) ++threads;
        }
        if (threads == expected) break;
        std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return threads;
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        for (char& c : name) {
            if (c == '/') c = '-';
        }
        dir = fs::temp_directory_path() / ("vaskelith-sdl-" + std::to_string(getpid()) + "-" + name);
        fs::create_directories(dir);
        output = dir / "output.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }

    void TearDown() override {
        audio.reset();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    void open() {
        audio = openSdlAudio();
        ASSERT_EQ(dynamic_cast<SilentAudio*>(audio.get()), nullptr) << SDL_GetError();
        ASSERT_TRUE(sdlDeviceOpen(*audio));
    }

    // Closes the output, which flushes the disk driver's file, and reads it.
    std::vector<std::int16_t> closeAndListen() {
        audio.reset();
        std::ifstream in(output, std::ios::binary);
        std::vector<std::int16_t> frames;
        std::int16_t sample = 0;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) frames.push_back(sample);
        return frames;
    }

    fs::path dir;
    fs::path output;
    std::unique_ptr<AudioOutput> audio;
};

TEST_F(SdlAudioTest, EffectReachesTheOutputForItsLength) {
    writeWav(dir / "tone.wav", 0.2, 440, 10000);
    ASSERT_NO_FATAL_FAILURE(open());
    audio->playEffect(dir / "tone.wav");
    std::this_thread::sleep_for(400ms);
    const Level level = measure(closeAndListen());
    EXPECT_GT(level.peak, 9000);
    EXPECT_NEAR(level.loudWindows, 20, 3);
}

TEST_F(SdlAudioTest, EffectsMixOverEachOther) {
    // Two tones of unrelated pitch: their sum has √2 the RMS of either alone,
    // whatever their phases, so a second cue that cut off the first shows.
    writeWav(dir / "low.wav", 0.5, 440, 8000);
    writeWav(dir / "high.wav", 0.5, 557, 8000);
    ASSERT_NO_FATAL_FAILURE(open());
    audio->playEffect(dir / "low.wav");
    audio->playEffect(dir / "high.wav");
    std::this_thread::sleep_for(700ms);
    const Level level = measure(closeAndListen());
    EXPECT_GT(level.loudRms, 7000) << "one tone alone is about 5660";
    EXPECT_GT(level.peak, 12000);
}

TEST_F(SdlAudioTest, NewEffectTakesTheOldestChannelWhenAllAreBusy) {
    // Three lengths tell the cues apart: the first one asked for, the ones
    // after it, and the one that finds every channel busy.
    writeWav(dir / "first.wav", 4.0, 330, 1000);
    writeWav(dir / "long.wav", 3.0, 440, 1000);
    writeWav(dir / "short.wav", 2.0, 660, 1000);
    ASSERT_NO_FATAL_FAILURE(open());
    const int channels = sdlEffectChannels();
    EXPECT_GE(channels, 16) << "a crowded area sounds many cues at once";
    audio->playEffect(dir / "first.wav");
    for (int i = 1; i < channels; ++i) audio->playEffect(dir / "long.wav");
    audio->playEffect(dir / "short.wav");

    const std::vector<std::size_t> playing = sdlPlayingEffectBytes(*audio);
    EXPECT_EQ(playing.size(), static_cast<std::size_t>(channels));
    std::map<std::size_t, int> channelsByLength;
    for (std::size_t bytes : playing) ++channelsByLength[bytes];
    ASSERT_EQ(channelsByLength.size(), 2u) << "the last cue was dropped, or took a channel other than the oldest";
    EXPECT_EQ(channelsByLength.begin()->second, 1) << "the shorter cue plays on one channel";
    EXPECT_EQ(channelsByLength.rbegin()->second, channels - 1) << "a later cue gave way instead of the oldest";
}

TEST_F(SdlAudioTest, EachEffectFileIsDecodedOnce) {
    writeWav(dir / "step.wav", 0.05, 440, 1000);
    writeWav(dir / "door.wav", 0.05, 660, 1000);
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(sdlEffectDecodeCount(*audio), 0u);
    for (int i = 0; i < 5; ++i) audio->playEffect(dir / "step.wav");
    EXPECT_EQ(sdlEffectDecodeCount(*audio), 1u);
    audio->playEffect(dir / "door.wav");
    audio->playEffect(dir / "step.wav");
    EXPECT_EQ(sdlEffectDecodeCount(*audio), 2u);
    // A missing file is looked for once, not at every step.
    audio->playEffect(dir / "missing.wav");
    audio->playEffect(dir / "missing.wav");
    EXPECT_EQ(sdlEffectDecodeCount(*audio), 3u);
}

TEST_F(SdlAudioTest, MissingAndDamagedFilesAreSkippedSilently) {
    std::string riffWithGarbage = "RIFF";
    put32(riffWithGarbage, 4000);
    riffWithGarbage += "WAVE" + noise(3996, 2);
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"empty.wav", ""}, {"noise.wav", noise(4096, 1)},  {"riff-garbage.wav", riffWithGarbage},
        {"empty.mp3", ""}, {"noise.mp3", noise(65536, 3)},
    };
    std::vector<fs::path> files = {dir / "missing.wav", dir / "missing.mp3", dir / "no-such-dir" / "x.wav"};
    for (const auto& [name, bytes] : damaged) {
        writeBytes(dir / name, bytes);
        files.push_back(dir / name);
    }
    ASSERT_NO_FATAL_FAILURE(open());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        audio->playEffect(file);
        audio->playEffect(file);
        audio->playMusic(file, 1);
        audio->playMusic(file, -1);
        EXPECT_FALSE(sdlMusicPlaying(*audio));
    }
    EXPECT_TRUE(sdlPlayingEffectBytes(*audio).empty());
    std::this_thread::sleep_for(300ms);
    const auto frames = closeAndListen();
    ASSERT_GT(frames.size(), 0u) << "the device never ran";
    EXPECT_EQ(measure(frames).peak, 0);
}

TEST_F(SdlAudioTest, WithoutAnAudioDeviceTheOutputIsSilentAndHarmless) {
    writeWav(dir / "tone.wav", 0.1, 440, 10000);
    writeMp3(dir / "tune.mp3", 0.3, 440, 10000);
    const std::vector<std::pair<const char*, fs::path>> devices = {
        {"no-such-driver", output}, {"disk", "/no-such-dir/output.raw"},  // the driver exists, the device cannot open
    };
    for (const auto& [driver, file] : devices) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        auto silent = openSdlAudio();
        EXPECT_NE(dynamic_cast<SilentAudio*>(silent.get()), nullptr);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "SDL audio left half open";
        silent->playEffect(dir / "tone.wav");
        silent->playMusic(dir / "tune.mp3", -1);
        silent->stopMusic();
    }
}

TEST_F(SdlAudioTest, OnlyOneOutputIsOpenAtATime) {
    ASSERT_NO_FATAL_FAILURE(open());
    auto second = openSdlAudio();
    EXPECT_NE(dynamic_cast<SilentAudio*>(second.get()), nullptr);
    second.reset();
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the silent second output closed the first";
    audio.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    ASSERT_NO_FATAL_FAILURE(open());
}

TEST_F(SdlAudioTest, TerminationSignalsKeepTheirDefaultAction) {
    ASSERT_NO_FATAL_FAILURE(open());
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

// At rest the device is closed (SDL's mixing thread ends with it); the next
// sound takes it back and is heard from its first sample, at the volumes
// the player set before.
TEST_F(SdlAudioTest, ARestingOutputWakesForTheNextSoundWithNothingLost) {
    writeWav(dir / "tone.wav", 0.3, 440, 10000);
    writeMp3(dir / "tune.mp3", 0.3, 440, 10000);
    ASSERT_NO_FATAL_FAILURE(open());
    audio->setMusicVolume(25);
    audio->playEffect(dir / "tone.wav");
    EXPECT_TRUE(audio->sounding());
    EXPECT_EQ(sdlMixingThreads(1), 1);
    audio->rest();
    EXPECT_TRUE(sdlDeviceOpen(*audio)) << "rested while a cue sounded";
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(audio->sounding());
    audio->rest();
    EXPECT_FALSE(sdlDeviceOpen(*audio));
    EXPECT_EQ(sdlMixingThreads(0), 0) << "SDL still mixes silence";
    audio->stopEffects();
    audio->stopMusic();
    audio->setEffectsVolume(100);
    EXPECT_FALSE(sdlDeviceOpen(*audio)) << "only a sound takes the device back";

    // The disk driver starts its file again when the device opens again.
    audio->playEffect(dir / "tone.wav");
    EXPECT_TRUE(sdlDeviceOpen(*audio));
    EXPECT_EQ(sdlEffectDecodeCount(*audio), 1u) << "the decoded cue was kept";
    std::this_thread::sleep_for(500ms);
    audio->playMusic(dir / "tune.mp3", 1);
    ASSERT_TRUE(waitUntilMusicEnds(*audio));
    const auto frames = closeAndListen();
    // SDL may mix a buffer or two of its own silence before the reopened
    // device plays, which moves the tone's end that much; the music comes
    // 0.2 s after the tone, so its part can start 50 ms later.
    const std::size_t toneEnd = 2 * (kOutputRate * 3 / 10 + kOutputRate / 20);
    ASSERT_GT(frames.size(), toneEnd);
    // The first 10 ms window already holds the tone at full level.
    const Level first = measure({frames.begin(), frames.begin() + 2 * kWindowFrames});
    EXPECT_GT(first.peak, 9000) << "the first sound after the rest came late";
    const Level tone = measure({frames.begin(), frames.begin() + toneEnd});
    EXPECT_NEAR(tone.loudWindows, 30, 2);
    const Level music = measure({frames.begin() + toneEnd, frames.end()});
    EXPECT_NEAR(music.peak, 2500, 600) << "the music volume was lost in the rest";
}

// A cue never played before is read after the rest but queued before the
// device runs again: the output opens on it, not on the silence mixed while
// a long file was decoded. (SDL itself may mix a buffer or two of silence if
// the device's thread runs before it is told to play: the tone must come
// within the first 25 ms, which a minute-long decode never allows.)
TEST_F(SdlAudioTest, ACueDecodedAfterARestIsInTheFirstBuffer) {
    writeWav(dir / "blip.wav", 0.05, 440, 10000);
    writeWav(dir / "long.wav", 60, 440, 10000);
    ASSERT_NO_FATAL_FAILURE(open());
    audio->playEffect(dir / "blip.wav");
    std::this_thread::sleep_for(300ms);
    audio->rest();
    ASSERT_FALSE(sdlDeviceOpen(*audio));
    audio->playEffect(dir / "long.wav");
    EXPECT_EQ(sdlEffectDecodeCount(*audio), 2u);
    std::this_thread::sleep_for(100ms);
    const auto frames = closeAndListen();
    const std::size_t early = 2 * kOutputRate / 40;
    ASSERT_GE(frames.size(), early);
    int peak = 0;
    for (std::size_t i = 0; i < early; ++i) peak = std::max(peak, std::abs(static_cast<int>(frames[i])));
    EXPECT_GT(peak, 8000) << "a silence came first";
}

// The player's volumes as heard: effects and music each at their own level
// (in amplitude, as the percentages are), the music's sample at the music's,
// and 0 silent.
struct VolumeCase {
    const char* name;
    int effects;
    int music;
    void (*play)(AudioOutput& audio, const fs::path& dir);
    double share;  // of the full-level peak
};

void PrintTo(const VolumeCase& c, std::ostream* out) { *out << c.name; }

class Volumes : public SdlAudioTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(Volumes, EachSoundPlaysAtItsOwnVolume) {
    const VolumeCase& c = GetParam();
    writeWav(dir / "tone.wav", 0.3, 440, 10000);
    writeMp3(dir / "tune.mp3", 0.3, 440, 10000);
    ASSERT_NO_FATAL_FAILURE(open());
    audio->setEffectsVolume(c.effects);
    audio->setMusicVolume(c.music);
    c.play(*audio, dir);
    std::this_thread::sleep_for(500ms);
    const int peak = measure(closeAndListen()).peak;
    EXPECT_NEAR(peak, 10000 * c.share, 10000 * 0.06) << "peak " << peak;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Volumes,
    ::testing::Values(
        VolumeCase{"effect", 50, 25, [](AudioOutput& a, const fs::path& d) { a.playEffect(d / "tone.wav"); }, 0.5},
        VolumeCase{"sample", 50, 25,
                   [](AudioOutput& a, const fs::path& d) { a.playEffectAtMusicVolume(d / "tone.wav"); }, 0.25},
        VolumeCase{"music", 50, 25, [](AudioOutput& a, const fs::path& d) { a.playMusic(d / "tune.mp3", 1); }, 0.25},
        VolumeCase{"silentEffect", 0, 100, [](AudioOutput& a, const fs::path& d) { a.playEffect(d / "tone.wav"); }, 0},
        VolumeCase{"silentMusic", 100, 0, [](AudioOutput& a, const fs::path& d) { a.playMusic(d / "tune.mp3", 1); },
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlAudioTest, AVolumeChangeReachesAnEffectAlreadyPlaying) {
    writeWav(dir / "tone.wav", 1.0, 440, 10000);
    ASSERT_NO_FATAL_FAILURE(open());
    audio->playEffect(dir / "tone.wav");
    std::this_thread::sleep_for(300ms);
    audio->setEffectsVolume(0);
    std::this_thread::sleep_for(900ms);
    const Level level = measure(closeAndListen());
    EXPECT_GT(level.peak, 9000);
    EXPECT_LT(level.loudWindows, 60) << "the tone went on at full level after the change";
}

class MusicPlayCount : public SdlAudioTest, public ::testing::WithParamInterface<int> {};

TEST_P(MusicPlayCount, MusicPlaysTheGivenNumberOfTimes) {
    const int count = GetParam();
    writeMp3(dir / "tune.mp3", 0.3, 440, 10000);
    ASSERT_NO_FATAL_FAILURE(open());
    audio->playMusic(dir / "tune.mp3", count);
    ASSERT_TRUE(waitUntilMusicEnds(*audio));
    std::this_thread::sleep_for(100ms);
    const Level level = measure(closeAndListen());
    EXPECT_NEAR(level.loudWindows, 30 * count, 5);
}

INSTANTIATE_TEST_SUITE_P(Counts, MusicPlayCount, ::testing::Values(0, 1, 2, 3));

TEST_F(SdlAudioTest, EndlessMusicPlaysUntilStopped) {
    writeMp3(dir / "tune.mp3", 0.3, 440, 10000);
    ASSERT_NO_FATAL_FAILURE(open());
    audio->playMusic(dir / "tune.mp3", -1);
    std::this_thread::sleep_for(1000ms);
    EXPECT_TRUE(sdlMusicPlaying(*audio));
    audio->stopMusic();
    EXPECT_FALSE(sdlMusicPlaying(*audio));
    std::this_thread::sleep_for(200ms);
    const auto frames = closeAndListen();
    EXPECT_GE(measure(frames).loudWindows, 50) << "one play is 30 windows";
    const std::size_t tail = 2 * kOutputRate / 20;  // the last 50 ms
    ASSERT_GT(frames.size(), tail);
    EXPECT_EQ(measure({frames.end() - tail, frames.end()}).peak, 0);
}

TEST_F(SdlAudioTest, NewMusicReplacesThePlayingOneAndStartsFromTheBeginning) {
    writeMp3(dir / "tune.mp3", 1.0, 440, 10000);
    ASSERT_NO_FATAL_FAILURE(open());

    // Asking for a file that cannot be played still ends the old music.
    audio->playMusic(dir / "tune.mp3", -1);
    audio->playMusic(dir / "missing.mp3", -1);
    EXPECT_FALSE(sdlMusicPlaying(*audio));

    audio->playMusic(dir / "tune.mp3", -1);
    std::this_thread::sleep_for(500ms);
    audio->playMusic(dir / "tune.mp3", 1);
    ASSERT_TRUE(waitUntilMusicEnds(*audio)) << "the endless music was not replaced";
    // About 50 windows of the first play, then the whole second one (100):
    // going on from the middle would give about 100 in all.
    EXPECT_GE(measure(closeAndListen()).loudWindows, 125);
}

}  // namespace
}  // namespace vaskelith
