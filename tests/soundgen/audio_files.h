#pragma once
// Reading back what the generator wrote: WAV parsed by hand, MP3 decoded by
// libmpg123 with gapless trimming (it honours the LAME tag).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vaskelith::soundgen::testing {

std::filesystem::path runDir();

struct Pcm {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<float> l, r;  // -1..1; r == l for mono
    std::size_t frames() const { return l.size(); }
};

// Throws std::runtime_error with the reason when the file is not a PCM WAV.
Pcm readWav(const std::filesystem::path& p);
Pcm decodeMp3(const std::filesystem::path& p);
std::vector<std::uint8_t> readBytes(const std::filesystem::path& p);

double rms(const std::vector<float>& x, std::size_t from = 0, std::size_t to = SIZE_MAX);
double peak(const Pcm& p);
double toDb(double amplitude);
// Crossings of zero per second over [from, to): a pitch estimate for tones.
double crossingsPerSecond(const std::vector<float>& x, int rate, std::size_t from, std::size_t to);
// Magnitude of one frequency over the whole channel (Goertzel), normalised.
double toneLevel(const std::vector<float>& x, int rate, double hz, std::size_t from = 0, std::size_t to = SIZE_MAX);

}  // namespace vaskelith::soundgen::testing
