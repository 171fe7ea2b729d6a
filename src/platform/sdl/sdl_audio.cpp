#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <list>
#include <string>
#include <unordered_map>

namespace vaskelith {
namespace {

// SDL_mixer starts a cue with the next buffer it mixes, so a footstep
// follows its key by up to one buffer on our side (the sound server adds its
// own). 256 frames at 44.1 kHz is 5.8 ms; mixing a full buffer of every
// channel and the music takes a small part of that even on a loaded
// machine. A device that refuses so small a buffer gets 512 (11.6 ms).
constexpr int kFrequency = 44100;
constexpr int kBufferFrames[] = {256, 512};

// Enough for a footstep, every alarm of a crowded area, hazards, shots and
// hits at once; when they are all busy the oldest cue gives way.
constexpr int kEffectChannels = 32;

bool sdlOutputOpen = false;

// Decoded effects kept for the next cue. A chapter's footsteps, alarms and
// shots come to a few megabytes; beyond this the least recently played
// effects are decoded again when next asked for.
constexpr std::size_t kEffectCacheBytes = 64u << 20;

// SDL_mixer's volumes run from 0 to 128 in amplitude, as our percentages do.
int mixerVolume(int percent) {
    const int clamped = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    return (clamped * MIX_MAX_VOLUME + 50) / 100;
}

// A missing or damaged file is an ordinary event for the game, so release
// builds say nothing; a debug build names it to help whoever lays out the files.
void debugNote([[maybe_unused]] const char* what, [[maybe_unused]] const std::string& file = {}) {
#ifndef NDEBUG
    std::fprintf(stderr, "vaskelith audio: %s%s%s: %s\n", what, file.empty() ? "" : " ", file.c_str(), SDL_GetError());
#endif
}

// SDL takes UTF-8 file names on every system.
std::string utf8Name(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return std::string(name.begin(), name.end());
}

// Opens the device with the smallest buffer it takes; false when none.
bool openDevice() {
    for (int frames : kBufferFrames)
        if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, frames) == 0) {
            Mix_AllocateChannels(kEffectChannels);
            return true;
        }
    return false;
}

struct DeviceFormat {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    bool operator==(const DeviceFormat&) const = default;
};

DeviceFormat deviceFormat() {
    DeviceFormat f;
    Mix_QuerySpec(&f.frequency, &f.format, &f.channels);
    return f;
}

class SdlAudio final : public AudioOutput {
public:
    SdlAudio() : format_(deviceFormat()) {
        sdlOutputOpen = true;
        // SDL_mixer keeps the music volume across outputs; the game takes a
        // new output to start at full level.
        Mix_VolumeMusic(MIX_MAX_VOLUME);
    }

    ~SdlAudio() override {
        if (deviceOpen_) Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (Chunks* chunks : {&effects_, &musicSamples_})
            for (auto& [name, cached] : chunks->byName)
                if (cached.chunk != nullptr) Mix_FreeChunk(cached.chunk);
        if (music_ != nullptr) Mix_FreeMusic(music_);
        if (deviceOpen_) Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlOutputOpen = false;
    }

    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void playEffect(const std::filesystem::path& file) override { play(effects_, file); }

    void playEffectAtMusicVolume(const std::filesystem::path& file) override { play(musicSamples_, file); }

    void setMusicVolume(int percent) override {
        musicVolume_ = mixerVolume(percent);
        if (deviceOpen_) Mix_VolumeMusic(musicVolume_);
        setVolume(musicSamples_, mixerVolume(percent));
    }

    void setEffectsVolume(int percent) override { setVolume(effects_, mixerVolume(percent)); }

    void playMusic(const std::filesystem::path& file, int playCount) override {
        try {
            releaseMusic();
            if (playCount == 0 || !wake()) return;
            const std::string name = utf8Name(file);
            music_ = Mix_LoadMUS(name.c_str());
            if (music_ == nullptr) {
                debugNote("cannot open music", name);
                return;
            }
            // SDL_mixer 2.6 counts plays, not repeats: 1 plays once, 3 three
            // times, -1 until halted. It also plays 0 once, so a count of 0
            // returned above.
            if (Mix_PlayMusic(music_, playCount < 0 ? -1 : playCount) != 0) {
                debugNote("cannot play music", name);
                releaseMusic();
            }
        } catch (...) {
            // Out of memory for a file name: the music stays stopped.
        }
    }

    void stopMusic() override { releaseMusic(); }

    // The chunks stay cached: the game goes on with the same cues.
    void stopEffects() override {
        if (deviceOpen_) Mix_HaltChannel(-1);
    }

    bool sounding() override { return deviceOpen_ && (Mix_Playing(-1) > 0 || Mix_PlayingMusic() != 0); }

    // Closing the device ends SDL's mixing thread, which would otherwise
    // wake for every buffer to mix silence: SDL's own pause keeps it running.
    // The decoded effects stay cached.
    void rest() override {
        if (!deviceOpen_ || sounding()) return;
        releaseMusic();
        Mix_CloseAudio();
        deviceOpen_ = false;
    }

    std::size_t decodeCount() const { return decodes_; }
    bool deviceOpen() const { return deviceOpen_; }

private:
    // Decoded files and the volume every chunk of them plays at. The
    // channels stay at full volume: a chunk carries its own, so that a
    // sample of the music level can share the channels with the cues.
    // They are kept while among the recently played, up to the cache bound.
    struct Cached {
        Mix_Chunk* chunk;
        std::list<std::string>::iterator use;
        std::size_t bytes;
    };
    struct Chunks {
        std::unordered_map<std::string, Cached> byName;
        std::list<std::string> recent;  // most recently played first
        std::size_t bytes = 0;
        int volume = MIX_MAX_VOLUME;
    };

    // Takes the device back after a rest. Opening it again is the same
    // opening as at start-up, without the driver's: a few milliseconds.
    bool wake() {
        if (deviceOpen_) return true;
        if (!openDevice()) {
            debugNote("cannot open the audio device again");
            return false;
        }
        deviceOpen_ = true;
        Mix_VolumeMusic(musicVolume_);
        // Effects were decoded for the device's format; another one takes
        // them decoded again.
        if (deviceFormat() != format_) {
            format_ = deviceFormat();
            for (Chunks* chunks : {&effects_, &musicSamples_}) {
                for (auto& [name, cached] : chunks->byName)
                    if (cached.chunk != nullptr) Mix_FreeChunk(cached.chunk);
                chunks->byName.clear();
                chunks->recent.clear();
                chunks->bytes = 0;
            }
        }
        return true;
    }

    void play(Chunks& chunks, const std::filesystem::path& file) {
        try {
            if (!wake()) return;
            Mix_Chunk* chunk = load(chunks, utf8Name(file));
            if (chunk == nullptr) return;
            if (Mix_PlayChannel(-1, chunk, 0) >= 0) return;
            // Every channel is busy: the newest cue matters more to the
            // player than the tail of the oldest one.
            const int oldest = Mix_GroupOldest(-1);
            Mix_PlayChannel(oldest, chunk, 0);
        } catch (...) {
            // Out of memory for the cache: this cue stays silent.
        }
    }

    // Decodes a file once; a file that failed is remembered as null so that
    // a missing footstep is not looked for again at every step.
    Mix_Chunk* load(Chunks& chunks, const std::string& name) {
        const auto found = chunks.byName.find(name);
        if (found != chunks.byName.end()) {
            chunks.recent.splice(chunks.recent.begin(), chunks.recent, found->second.use);
            return found->second.chunk;
        }
        ++decodes_;
        Mix_Chunk* chunk = Mix_LoadWAV(name.c_str());
        if (chunk == nullptr)
            debugNote("cannot open effect", name);
        else
            Mix_VolumeChunk(chunk, chunks.volume);
        chunks.recent.push_front(name);
        const std::size_t bytes = chunk != nullptr ? chunk->alen : 0;
        chunks.byName.emplace(name, Cached{chunk, chunks.recent.begin(), bytes});
        chunks.bytes += bytes;
        trim(chunks);
        return chunk;
    }

    // Frees the least recently played chunks until the cache fits; one that
    // is sounding now stays, as freeing it would cut it off.
    static void trim(Chunks& chunks) {
        auto it = chunks.recent.end();
        while (chunks.bytes > kEffectCacheBytes && it != chunks.recent.begin()) {
            --it;
            const auto cached = chunks.byName.find(*it);
            if (cached->second.chunk == nullptr || sounding(cached->second.chunk)) continue;
            chunks.bytes -= cached->second.bytes;
            Mix_FreeChunk(cached->second.chunk);
            chunks.byName.erase(cached);
            it = chunks.recent.erase(it);
        }
    }

    static bool sounding(Mix_Chunk* chunk) {
        for (int channel = 0; channel < kEffectChannels; ++channel)
            if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) return true;
        return false;
    }

    // Also reaches the chunks that are playing: a change is heard at once.
    static void setVolume(Chunks& chunks, int volume) {
        chunks.volume = volume;
        for (auto& [name, cached] : chunks.byName)
            if (cached.chunk != nullptr) Mix_VolumeChunk(cached.chunk, volume);
    }

    void releaseMusic() {
        if (music_ == nullptr) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }

    Chunks effects_;
    Chunks musicSamples_;
    Mix_Music* music_ = nullptr;
    DeviceFormat format_;
    bool deviceOpen_ = true;
    int musicVolume_ = MIX_MAX_VOLUME;
    std::size_t decodes_ = 0;
};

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
    if (!openDevice()) {
        debugNote("no audio device");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>();
    }
    // Without the MP3 decoder effects still play; music stays silent.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) debugNote("no MP3 decoder");
    return std::make_unique<SdlAudio>();
}

std::size_t sdlEffectDecodeCount(const AudioOutput& audio) {
    const auto* sdl = dynamic_cast<const SdlAudio*>(&audio);
    return sdl != nullptr ? sdl->decodeCount() : 0;
}

bool sdlDeviceOpen(const AudioOutput& audio) {
    const auto* sdl = dynamic_cast<const SdlAudio*>(&audio);
    return sdl != nullptr && sdl->deviceOpen();
}

}  // namespace vaskelith
