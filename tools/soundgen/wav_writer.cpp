/*
 * Turns a Stereo buffer into the bytes of a 16-bit, two-channel PCM WAV at kRate, then writes
 * those bytes to disk. The file starts with a fixed 44-byte RIFF header built by little-endian
 * helpers, followed by interleaved left and right samples. writeFile throws std::runtime_error if
 * the file cannot be opened or the write fails.
 */
#include "soundgen/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace vaskelith::soundgen {

namespace {
void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xff));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}
void putTag(std::vector<std::uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }
}  // namespace

std::vector<std::int16_t> toPcm16(const Mono& m) {
    std::vector<std::int16_t> out(m.size());
    for (std::size_t i = 0; i < m.size(); ++i) {
        // ±1.0 maps to ±32767, and values beyond are limited; for example, 1.5 becomes 32767.
        double v = std::clamp(static_cast<double>(m[i]) * 32767.0, -32768.0, 32767.0);
        out[i] = static_cast<std::int16_t>(std::lround(v));
    }
    return out;
}

std::vector<std::uint8_t> encodeWav(const Stereo& s) {
    const std::uint32_t channels = 2, bits = 16;
    // The frame count comes from the left channel, and the right channel is read at the same
    // indices.
    auto frames = static_cast<std::uint32_t>(s.size());
    std::uint32_t dataBytes = frames * channels * bits / 8;
    std::vector<std::uint8_t> b;
    b.reserve(44 + dataBytes);
    putTag(b, "RIFF");
    // The RIFF size counts everything after this field: the 36 remaining header bytes plus the
    // data.
    put32(b, 36 + dataBytes);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, channels);
    put32(b, kRate);
    put32(b, kRate * channels * bits / 8);
    put16(b, channels * bits / 8);
    put16(b, bits);
    putTag(b, "data");
    put32(b, dataBytes);
    auto l = toPcm16(s.l), r = toPcm16(s.r);
    for (std::size_t i = 0; i < frames; ++i) {
        put16(b, static_cast<std::uint16_t>(l[i]));
        put16(b, static_cast<std::uint16_t>(r[i]));
    }
    return b;
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("cannot write " + path.string());
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) throw std::runtime_error("write failed: " + path.string());
}

}  // namespace vaskelith::soundgen
