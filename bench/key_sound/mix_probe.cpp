// Preloaded into the game by bench/measure-key-sound. Writes, on the
// monotonic clock in nanoseconds, to the file named by VASKELITH_MIX_PROBE:
//   play T      a sound was asked of the mixer: the last time before the
//               buffer that holds it that the game took the device's lock
//               (the request, and the look whether anything sounds that
//               follows it at once)
//   mixed T     the end of the first buffer mixed that holds a new sound
//   open T N    the device opened with N-frame buffers
//   close T     the device closed
//   gap T NS    a buffer finished NS after the one before it, more than
//               twice the buffer's length: a device fed so late runs dry
//   buffers N   buffers mixed since the device opened (at each close)
// A new sound is told from the samples the game adds into a buffer: a
// source that neither goes on where one of the last buffer's left off nor
// is the same as one of them (the music's own buffer) starts a sound.
// VASKELITH_MIX_PROBE_FRAMES, when set, replaces the buffer size the game
// asks for, to compare sizes in the same game.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

int out = -1;
long long lastMixed = 0;
long long bufferNs = 0;
long long buffers = 0;
SDL_AudioCallback gameCallback = nullptr;
void* gameData = nullptr;
SDL_AudioDeviceID device = 0;
std::atomic<long long> lastLock{0};
thread_local bool mixing = false;

struct Source {
    const Uint8* start;
    const Uint8* end;
};
std::vector<Source> before;
std::vector<Source> now;

long long clockNs() {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void note(const char* format, ...) {
    if (out < 0) {
        const char* file = std::getenv("VASKELITH_MIX_PROBE");
        if (file == nullptr) return;
        out = open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (out < 0) return;
    }
    char line[128];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (n > 0 && write(out, line, (size_t)n) < 0) return;
}

bool startsASound(const Source& s) {
    for (const Source& b : before)
        if (s.start == b.end || s.start == b.start) return false;
    return true;
}

void SDLCALL timedMix(void* data, Uint8* stream, int bytes) {
    const long long asked = lastLock.load();
    now.clear();
    mixing = true;
    gameCallback(data, stream, bytes);
    mixing = false;
    const long long t = clockNs();
    if (lastMixed != 0 && t - lastMixed > 2 * bufferNs) note("gap %lld %lld\n", t, t - lastMixed);
    lastMixed = t;
    ++buffers;
    bool started = false;
    for (const Source& s : now) started = started || startsASound(s);
    if (started) note("play %lld\nmixed %lld\n", asked, t);
    before.swap(now);
}

// The next definition of `name`, looked up once: the mixing thread calls
// through it for every channel of every buffer.
template <typename F>
F* next(const char* name, F*& cached) {
    if (cached == nullptr) cached = reinterpret_cast<F*>(dlsym(RTLD_NEXT, name));
    return cached;
}
using OpenDevice = SDL_AudioDeviceID(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int);
using DeviceCall = void(SDL_AudioDeviceID);
using MixFormat = void(Uint8*, const Uint8*, SDL_AudioFormat, Uint32, int);
OpenDevice* realOpen = nullptr;
DeviceCall* realClose = nullptr;
DeviceCall* realLock = nullptr;
MixFormat* realMix = nullptr;

}  // namespace

extern "C" {

SDL_AudioDeviceID SDL_OpenAudioDevice(const char* name, int capture, const SDL_AudioSpec* desired,
                                      SDL_AudioSpec* obtained, int changes) {
    SDL_AudioSpec wanted = *desired;
    if (capture == 0 && desired->callback != nullptr) {
        if (const char* frames = std::getenv("VASKELITH_MIX_PROBE_FRAMES")) wanted.samples = (Uint16)std::atoi(frames);
        gameCallback = desired->callback;
        gameData = desired->userdata;
        wanted.callback = timedMix;
    }
    const SDL_AudioDeviceID id = next("SDL_OpenAudioDevice", realOpen)(name, capture, &wanted, obtained, changes);
    if (id != 0 && wanted.callback == timedMix) {
        device = id;
        lastMixed = 0;
        buffers = 0;
        before.clear();
        bufferNs = 1000000000LL * wanted.samples / wanted.freq;
        note("open %lld %d\n", clockNs(), wanted.samples);
    }
    return id;
}

void SDL_CloseAudioDevice(SDL_AudioDeviceID id) {
    next("SDL_CloseAudioDevice", realClose)(id);
    if (id == device) {
        device = 0;
        note("close %lld\nbuffers %lld\n", clockNs(), buffers);
    }
}

void SDL_LockAudioDevice(SDL_AudioDeviceID id) {
    next("SDL_LockAudioDevice", realLock)(id);
    if (!mixing) lastLock = clockNs();
}

void SDL_MixAudioFormat(Uint8* dst, const Uint8* src, SDL_AudioFormat format, Uint32 len, int volume) {
    if (mixing && len > 0) now.push_back({src, src + len});
    next("SDL_MixAudioFormat", realMix)(dst, src, format, len, volume);
}

}  // extern "C"
