#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace vaskelith {
namespace {

// Every sound the game ships is 16-bit stereo at 44.1 kHz; the device is
// asked for that format and SDL converts if the hardware differs, so the
// mixer adds samples as they are in the files.
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr int kFrameBytes = kChannels * 2;

// A cue starts with the next buffer mixed, so a footstep follows its key by
// up to one buffer on our side (the sound server adds its own). 256 frames
// at 44.1 kHz is 5.8 ms; mixing a full buffer of every channel and the
// music takes a small part of that even on a loaded machine. A device that
// refuses so small a buffer gets 512 (11.6 ms).
constexpr Uint16 kBufferFrames[] = {256, 512};

// Enough for a footstep, every alarm of a crowded area, hazards, shots and
// hits at once; when they are all busy the oldest cue gives way.
constexpr int kEffectChannels = 32;

// Amplitude steps of a volume, as SDL's mixing function takes them.
constexpr int kMaxVolume = SDL_MIX_MAXVOLUME;

bool sdlOutputOpen = false;

// Decoded effects kept for the next cue. A chapter's footsteps, alarms and
// shots come to a few megabytes; beyond this the least recently played
// effects are decoded again when next asked for.
constexpr std::size_t kEffectCacheBytes = 64u << 20;

// Our volumes are percentages of amplitude, as SDL's 0 to 128 are.
int mixerVolume(int percent) {
    const int clamped = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    return (clamped * kMaxVolume + 50) / 100;
}

// A missing or damaged file is an ordinary event for the game, so release
// builds say nothing; a debug build names it to help whoever lays out the files.
void debugNote([[maybe_unused]] const char* what, [[maybe_unused]] const std::string& file = {},
               [[maybe_unused]] const char* why = nullptr) {
#ifndef NDEBUG
    std::fprintf(stderr, "vaskelith audio: %s%s%s: %s\n", what, file.empty() ? "" : " ", file.c_str(),
                 why != nullptr ? why : SDL_GetError());
#endif
}

// SDL takes UTF-8 file names on every system.
std::string utf8Name(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return std::string(name.begin(), name.end());
}

// A decoded effect in the device's format.
struct Chunk {
    std::vector<Uint8> samples;
};

// Reads a WAV file into the device's format; null when it cannot be read.
std::unique_ptr<Chunk> decodeWav(const std::string& name) {
    SDL_AudioSpec file{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(name.c_str(), &file, &data, &length) == nullptr) return nullptr;
    auto chunk = std::make_unique<Chunk>();
    SDL_AudioCVT cvt{};
    const int built = SDL_BuildAudioCVT(&cvt, file.format, file.channels, file.freq, kFormat, kChannels, kFrequency);
    if (built < 0) {
        SDL_FreeWAV(data);
        return nullptr;
    }
    if (built == 0) {
        chunk->samples.assign(data, data + length);
    } else {
        chunk->samples.resize(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
        std::memcpy(chunk->samples.data(), data, length);
        cvt.buf = chunk->samples.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            SDL_FreeWAV(data);
            return nullptr;
        }
        chunk->samples.resize(static_cast<std::size_t>(cvt.len_cvt));
        chunk->samples.shrink_to_fit();
    }
    SDL_FreeWAV(data);
    chunk->samples.resize(chunk->samples.size() / kFrameBytes * kFrameBytes);
    return chunk;
}

// One MP3 file decoded as it plays, straight into the device's format
// (libmpg123 turns mono into stereo and converts the rate), gapless: the
// encoder's delay and padding are left out, so a loop joins seamlessly.
class MusicStream {
public:
    static std::unique_ptr<MusicStream> open(const std::string& name) {
        int error = MPG123_OK;
        mpg123_handle* handle = mpg123_new(nullptr, &error);
        if (handle == nullptr) return nullptr;
        std::unique_ptr<MusicStream> music(new MusicStream(handle));
        mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
        if (mpg123_format_none(handle) != MPG123_OK ||
            mpg123_format(handle, kFrequency, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
            mpg123_open(handle, name.c_str()) != MPG123_OK)
            return nullptr;
        // A file that holds no frame (empty, damaged) is no music.
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK) return nullptr;
        return music;
    }

    ~MusicStream() {
        mpg123_close(handle_);
        mpg123_delete(handle_);
    }
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Fills `out` with the next bytes of the piece, from its start again as
    // long as plays are left; returns the bytes filled (fewer at the end).
    std::size_t read(Uint8* out, std::size_t bytes, int& playsLeft) {
        std::size_t filled = 0;
        bool restarted = false;  // and nothing heard since
        int idle = 0;
        while (filled < bytes && playsLeft != 0) {
            std::size_t done = 0;
            const int result = mpg123_read(handle_, out + filled, bytes - filled, &done);
            filled += done;
            if (done > 0) restarted = false;
            if ((result == MPG123_OK || result == MPG123_NEW_FORMAT) && ++idle < 8) {
                if (done > 0) idle = 0;
                continue;
            }
            // The end of the file, or a frame it cannot decode: one play is
            // over. A piece that gives nothing from its start ends there.
            idle = 0;
            if (playsLeft > 0) --playsLeft;
            if (playsLeft == 0) break;
            if (restarted || mpg123_seek(handle_, 0, SEEK_SET) < 0) {
                playsLeft = 0;
                break;
            }
            restarted = true;
        }
        return filled;
    }

private:
    explicit MusicStream(mpg123_handle* handle) : handle_(handle) {}
    mpg123_handle* handle_;
};

class SdlAudio final : public AudioOutput {
public:
    // Takes SDL's audio subsystem, which the caller has started, for its
    // lifetime.
    SdlAudio() { sdlOutputOpen = true; }

    ~SdlAudio() override {
        closeDevice();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlOutputOpen = false;
    }

    // Opens the default device and starts mixing; false when none opens.
    bool start() {
        if (!openDevice()) return false;
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void playEffect(const std::filesystem::path& file) override { play(effects_, file); }

    void playEffectAtMusicVolume(const std::filesystem::path& file) override { play(musicSamples_, file); }

    void setMusicVolume(int percent) override {
        const Lock lock(device_);
        musicVolume_ = mixerVolume(percent);
        musicSamples_.volume = musicVolume_;
    }

    void setEffectsVolume(int percent) override {
        const Lock lock(device_);
        effects_.volume = mixerVolume(percent);
    }

    void playMusic(const std::filesystem::path& file, int playCount) override {
        try {
            releaseMusic();
            if (playCount == 0) return;
            const std::string name = utf8Name(file);
            std::unique_ptr<MusicStream> music = MusicStream::open(name);
            if (!music) {
                debugNote("cannot open music", name, "not an MP3 file");
                return;
            }
            {
                const Lock lock(device_);
                music_ = std::move(music);
                musicPlaysLeft_ = playCount < 0 ? -1 : playCount;
            }
            wake();
        } catch (...) {
            // Out of memory for a file name: the music stays stopped.
        }
    }

    void stopMusic() override { releaseMusic(); }

    // The chunks stay cached: the game goes on with the same cues.
    void stopEffects() override {
        const Lock lock(device_);
        for (Channel& channel : channels_) channel = {};
    }

    bool sounding() override {
        if (device_ == 0) return false;
        const Lock lock(device_);
        return playingEffects() > 0 || musicPlaying();
    }

    // Closing the device ends SDL's mixing thread, which would otherwise
    // wake for every buffer to mix silence: SDL's own pause keeps it running.
    // The decoded effects stay cached.
    void rest() override {
        if (device_ == 0 || sounding()) return;
        releaseMusic();
        closeDevice();
    }

    std::size_t decodeCount() const { return decodes_; }
    bool deviceOpen() const { return device_ != 0; }

    std::vector<std::size_t> playingEffectBytes() const {
        const Lock lock(device_);
        std::vector<std::size_t> bytes;
        for (const Channel& channel : channels_)
            if (channel.chunk != nullptr) bytes.push_back(channel.chunk->samples.size());
        return bytes;
    }

    bool musicPlayingNow() const {
        const Lock lock(device_);
        return musicPlaying();
    }

    // SDL's mixing thread asks for each buffer here.
    static void SDLCALL mixCallback(void* self, Uint8* stream, int bytes) {
        static_cast<SdlAudio*>(self)->mix(stream, bytes);
    }

private:
    // Holds SDL's mixing thread off while the channels change; nothing to
    // hold once the device rests.
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID device) : device_(device) {
            if (device_ != 0) SDL_LockAudioDevice(device_);
        }
        ~Lock() {
            if (device_ != 0) SDL_UnlockAudioDevice(device_);
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID device_;
    };

    // Decoded files and the volume every chunk of them plays at, read at
    // each buffer, so that a change reaches the cues already sounding and a
    // sample of the music level shares the channels with the cues. The
    // chunks are kept while among the recently played, up to the cache bound.
    struct Cached {
        std::unique_ptr<Chunk> chunk;
        std::list<std::string>::iterator use;
    };
    struct Chunks {
        std::unordered_map<std::string, Cached> byName;
        std::list<std::string> recent;  // most recently played first
        std::size_t bytes = 0;
        int volume = kMaxVolume;
    };

    struct Channel {
        const Chunk* chunk = nullptr;
        const Chunks* group = nullptr;
        std::size_t position = 0;
        unsigned long long started = 0;
    };

    // Music first, then the channels in order, each added with clipping.
    void mix(Uint8* stream, int bytes) {
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
        for (std::size_t at = 0; music_ && musicPlaysLeft_ != 0 && at < static_cast<std::size_t>(bytes);) {
            const std::size_t want = std::min(static_cast<std::size_t>(bytes) - at, musicBuffer_.size());
            const std::size_t got = music_->read(musicBuffer_.data(), want, musicPlaysLeft_);
            if (got == 0) break;
            SDL_MixAudioFormat(stream + at, musicBuffer_.data(), kFormat, static_cast<Uint32>(got), musicVolume_);
            at += got;
        }
        for (Channel& channel : channels_) {
            if (channel.chunk == nullptr) continue;
            const std::size_t left = channel.chunk->samples.size() - channel.position;
            const std::size_t now = std::min(left, static_cast<std::size_t>(bytes));
            SDL_MixAudioFormat(stream, channel.chunk->samples.data() + channel.position, kFormat,
                               static_cast<Uint32>(now), channel.group->volume);
            channel.position += now;
            if (channel.position >= channel.chunk->samples.size()) channel = {};
        }
    }

    int playingEffects() const {
        int playing = 0;
        for (const Channel& channel : channels_)
            if (channel.chunk != nullptr) ++playing;
        return playing;
    }

    bool musicPlaying() const { return music_ && musicPlaysLeft_ != 0; }

    bool openDevice() {
        for (Uint16 frames : kBufferFrames) {
            SDL_AudioSpec want{};
            want.freq = kFrequency;
            want.format = kFormat;
            want.channels = kChannels;
            want.samples = frames;
            want.callback = mixCallback;
            want.userdata = this;
            SDL_AudioSpec have{};
            device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            if (device_ != 0) return true;
        }
        return false;
    }

    void closeDevice() {
        if (device_ == 0) return;
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        for (Channel& channel : channels_) channel = {};
        music_.reset();
    }

    // Takes the device back after a rest. Opening it again is the same
    // opening as at start-up, without the driver's: a few milliseconds. The
    // caller has already queued its sound (nothing mixes while the device is
    // closed), so that SDL's first buffer holds it: a cue waiting for a
    // decode or a lock would otherwise follow a buffer of silence.
    bool wake() {
        if (device_ != 0) return true;
        if (!openDevice()) {
            debugNote("cannot open the audio device again");
            for (Channel& channel : channels_) channel = {};
            music_.reset();
            musicPlaysLeft_ = 0;
            return false;
        }
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void play(Chunks& chunks, const std::filesystem::path& file) {
        try {
            const Chunk* chunk = load(chunks, utf8Name(file));
            if (chunk == nullptr || chunk->samples.empty()) return;
            {
                const Lock lock(device_);
                // The first free channel; when every one is busy the newest
                // cue matters more to the player than the tail of the oldest one.
                Channel* target = nullptr;
                for (Channel& channel : channels_) {
                    if (channel.chunk == nullptr) {
                        target = &channel;
                        break;
                    }
                    if (target == nullptr || channel.started < target->started) target = &channel;
                }
                *target = Channel{chunk, &chunks, 0, ++cues_};
            }
            wake();
        } catch (...) {
            // Out of memory for the cache: this cue stays silent.
        }
    }

    // Decodes a file once; a file that failed is remembered as null so that
    // a missing footstep is not looked for again at every step.
    const Chunk* load(Chunks& chunks, const std::string& name) {
        const auto found = chunks.byName.find(name);
        if (found != chunks.byName.end()) {
            chunks.recent.splice(chunks.recent.begin(), chunks.recent, found->second.use);
            return found->second.chunk.get();
        }
        ++decodes_;
        std::unique_ptr<Chunk> chunk = decodeWav(name);
        if (!chunk) debugNote("cannot open effect", name);
        chunks.recent.push_front(name);
        const Chunk* loaded = chunk.get();
        chunks.bytes += chunk ? chunk->samples.size() : 0;
        chunks.byName.emplace(name, Cached{std::move(chunk), chunks.recent.begin()});
        trim(chunks);
        return loaded;
    }

    // Frees the least recently played chunks until the cache fits; one that
    // is sounding now stays, as freeing it would cut it off.
    void trim(Chunks& chunks) {
        auto it = chunks.recent.end();
        while (chunks.bytes > kEffectCacheBytes && it != chunks.recent.begin()) {
            --it;
            const auto cached = chunks.byName.find(*it);
            const Chunk* chunk = cached->second.chunk.get();
            if (chunk == nullptr || sounding(chunk)) continue;
            chunks.bytes -= chunk->samples.size();
            chunks.byName.erase(cached);
            it = chunks.recent.erase(it);
        }
    }

    bool sounding(const Chunk* chunk) {
        const Lock lock(device_);
        for (const Channel& channel : channels_)
            if (channel.chunk == chunk) return true;
        return false;
    }

    // The decoder is closed after the lock is let go, so that the mixing
    // thread never waits for it.
    void releaseMusic() {
        std::unique_ptr<MusicStream> old;
        const Lock lock(device_);
        old = std::move(music_);
        musicPlaysLeft_ = 0;
    }

    SDL_AudioDeviceID device_ = 0;
    Chunks effects_;
    Chunks musicSamples_;
    std::array<Channel, kEffectChannels> channels_{};
    unsigned long long cues_ = 0;
    std::unique_ptr<MusicStream> music_;
    int musicPlaysLeft_ = 0;
    int musicVolume_ = kMaxVolume;
    // Music is decoded into this in pieces; any size serves, so it does not
    // follow the device's buffer when a reopened device gets another one.
    std::array<Uint8, kBufferFrames[1] * kFrameBytes> musicBuffer_{};
    std::size_t decodes_ = 0;
};

const SdlAudio* sdlAudio(const AudioOutput& output) { return dynamic_cast<const SdlAudio*>(&output); }

}  // namespace

std::unique_ptr<AudioOutput> openSdlAudio() {
    if (sdlOutputOpen) return std::make_unique<SilentAudio>();

    // Audio starts SDL's event subsystem, which would otherwise take over
    // SIGINT and SIGTERM and turn them into events nobody reads: the game
    // could then no longer be stopped by a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vaskelith");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        debugNote("no audio driver");
        return std::make_unique<SilentAudio>();
    }
    auto audio = std::make_unique<SdlAudio>();
    if (!audio->start()) {
        debugNote("no audio device");
        return std::make_unique<SilentAudio>();  // the subsystem ends with `audio`
    }
    return audio;
}

std::size_t sdlEffectDecodeCount(const AudioOutput& audio) {
    const SdlAudio* sdl = sdlAudio(audio);
    return sdl != nullptr ? sdl->decodeCount() : 0;
}

bool sdlDeviceOpen(const AudioOutput& audio) {
    const SdlAudio* sdl = sdlAudio(audio);
    return sdl != nullptr && sdl->deviceOpen();
}

int sdlEffectChannels() { return kEffectChannels; }

std::vector<std::size_t> sdlPlayingEffectBytes(const AudioOutput& audio) {
    const SdlAudio* sdl = sdlAudio(audio);
    return sdl != nullptr ? sdl->playingEffectBytes() : std::vector<std::size_t>{};
}

bool sdlMusicPlaying(const AudioOutput& audio) {
    const SdlAudio* sdl = sdlAudio(audio);
    return sdl != nullptr && sdl->musicPlayingNow();
}

}  // namespace vaskelith
