#pragma once
// 16-bit PCM WAV at the generator's sample rate.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "soundgen/signal.h"

namespace vaskelith::soundgen {

// Rounds to 16 bits (no dither: the same input always gives the same bytes).
std::vector<std::int16_t> toPcm16(const Mono& m);
std::vector<std::uint8_t> encodeWav(const Stereo& s);
void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace vaskelith::soundgen
