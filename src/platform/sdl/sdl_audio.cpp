#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <list>
#include <string>
#include <unordered_map>

namespace vaskelith {
namespace {

// 512 frames at 44.1 kHz is 11.6 ms: SDL_mixer starts a cue with the next
// buffer it mixes, so a footstep follows its key press by at most that much
// on our side (the system's sound server adds its own). 1024 frames (23 ms)
// would double the gap; 256 would halve it but leave the mixer thread half
// the time to fill each buffer, and on a loaded machine a late buffer is
// heard as a click.
constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 512;

// Enough for a footstep, every alarm of a crowded area, hazards, shots and
// hits at once; when they are all busy the oldest cue gives way.
constexpr int kEffectChannels = 32;

// Decoded effects kept for the next cue. A chapter's footsteps, alarms and
// shots come to a few megabytes; beyond this the least recently played
// effects are decoded again when next asked for.
constexpr std::size_t kEffectCacheBytes = 64u << 20;

bool sdlOutputOpen = false;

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

class SdlAudio final : public AudioOutput {
public:
    SdlAudio() { sdlOutputOpen = true; }

    ~SdlAudio() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [name, cached] : effects_) {
            if (cached.chunk != nullptr) Mix_FreeChunk(cached.chunk);
        }
        if (music_ != nullptr) Mix_FreeMusic(music_);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlOutputOpen = false;
    }

    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void playEffect(const std::filesystem::path& file) override {
        try {
            Mix_Chunk* chunk = effect(utf8Name(file));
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

    void playMusic(const std::filesystem::path& file, int playCount) override {
        try {
            releaseMusic();
            if (playCount == 0) return;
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

    std::size_t decodeCount() const { return decodes_; }

private:
    // Decodes a file once and keeps it while it is among the recently
    // played; a file that failed is remembered as null so that a missing
    // footstep is not looked for again at every step.
    Mix_Chunk* effect(const std::string& name) {
        const auto found = effects_.find(name);
        if (found != effects_.end()) {
            recent_.splice(recent_.begin(), recent_, found->second.use);
            return found->second.chunk;
        }
        ++decodes_;
        Mix_Chunk* chunk = Mix_LoadWAV(name.c_str());
        if (chunk == nullptr) debugNote("cannot open effect", name);
        recent_.push_front(name);
        const std::size_t bytes = chunk != nullptr ? chunk->alen : 0;
        effects_.emplace(name, Cached{chunk, recent_.begin(), bytes});
        cachedBytes_ += bytes;
        trimEffects();
        return chunk;
    }

    // Frees the least recently played effects until the cache fits; one
    // that is sounding now stays, as freeing it would cut it off.
    void trimEffects() {
        auto it = recent_.end();
        while (cachedBytes_ > kEffectCacheBytes && it != recent_.begin()) {
            --it;
            const auto cached = effects_.find(*it);
            if (cached->second.chunk == nullptr || sounding(cached->second.chunk)) continue;
            cachedBytes_ -= cached->second.bytes;
            Mix_FreeChunk(cached->second.chunk);
            effects_.erase(cached);
            it = recent_.erase(it);
        }
    }

    static bool sounding(Mix_Chunk* chunk) {
        for (int channel = 0; channel < kEffectChannels; ++channel)
            if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) return true;
        return false;
    }

    void releaseMusic() {
        if (music_ == nullptr) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }

    struct Cached {
        Mix_Chunk* chunk;
        std::list<std::string>::iterator use;
        std::size_t bytes;
    };
    std::unordered_map<std::string, Cached> effects_;
    std::list<std::string> recent_;  // most recently played first
    std::size_t cachedBytes_ = 0;
    Mix_Music* music_ = nullptr;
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
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        debugNote("no audio device");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>();
    }
    // Without the MP3 decoder effects still play; music stays silent.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) debugNote("no MP3 decoder");
    Mix_AllocateChannels(kEffectChannels);
    return std::make_unique<SdlAudio>();
}

std::size_t sdlEffectDecodeCount(const AudioOutput& audio) {
    const auto* sdl = dynamic_cast<const SdlAudio*>(&audio);
    return sdl != nullptr ? sdl->decodeCount() : 0;
}

}  // namespace vaskelith
