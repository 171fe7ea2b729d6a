// Preloaded into the game by bench/measure-key-sound. Writes, on the
// monotonic clock in nanoseconds, to the file named by VASKELITH_MIX_PROBE:
//   play T      an effect was asked of SDL_mixer
//   mixed T     the first buffer mixed after a play: the one that holds it
//   open T N    the device opened with N-frame buffers
//   close T     the device closed
//   gap T NS    a buffer finished NS after the one before it, more than
//               twice the buffer's length: a device fed so late runs dry
//   buffers N   buffers mixed since the device opened (at each close)
// VASKELITH_MIX_PROBE_FRAMES, when set, replaces the buffer size the game
// asks for, to compare sizes in the same game.
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

int out = -1;
std::atomic<int> played{0};
long long lastMixed = 0;
long long bufferNs = 0;
long long buffers = 0;

long long now() {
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

void SDLCALL afterMix(void*, Uint8*, int) {
    const long long t = now();
    if (lastMixed != 0 && t - lastMixed > 2 * bufferNs) note("gap %lld %lld\n", t, t - lastMixed);
    lastMixed = t;
    ++buffers;
    if (played.exchange(0) != 0) note("mixed %lld\n", t);
}

template <typename F>
F* next(const char* name) {
    return reinterpret_cast<F*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    if (const char* frames = std::getenv("VASKELITH_MIX_PROBE_FRAMES")) chunksize = std::atoi(frames);
    const int result = next<int(int, Uint16, int, int)>("Mix_OpenAudio")(frequency, format, channels, chunksize);
    if (result == 0) {
        lastMixed = 0;
        buffers = 0;
        bufferNs = 1000000000LL * chunksize / frequency;
        Mix_SetPostMix(afterMix, nullptr);
        note("open %lld %d\n", now(), chunksize);
    }
    return result;
}

void Mix_CloseAudio() {
    next<void()>("Mix_CloseAudio")();
    note("close %lld\nbuffers %lld\n", now(), buffers);
}

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    const long long asked = now();
    const int result = next<int(int, Mix_Chunk*, int)>("Mix_PlayChannel")(channel, chunk, loops);
    // Marked after the call: a buffer mixed in between is missed and the
    // next one counted, so a delay is never shown shorter than it was.
    if (result >= 0) {
        note("play %lld\n", asked);
        played = 1;
    }
    return result;
}

}  // extern "C"
