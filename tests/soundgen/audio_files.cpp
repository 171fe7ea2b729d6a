/*
 * Reads back generated audio for the tests and measures it. readWav parses a RIFF/WAVE file by
 * hand and decodeMp3 decodes through libmpg123; both fill a Pcm whose l and r hold floats scaled
 * from 16-bit samples, with r copying l for mono. The measures then work on those vectors: rms and
 * peak for level, toDb to convert, crossingsPerSecond for pitch and toneLevel for the strength of
 * one frequency. crossingsPerSecond uses rms both for its overall threshold and for each block it
 * tests.
 */
#include "audio_files.h"

#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace vaskelith::soundgen::testing {

// Tests join "sounds" or "music" and a file name onto this directory.
std::filesystem::path runDir() { return SOUNDGEN_RUN_DIR; }

std::vector<std::uint8_t> readBytes(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) throw std::runtime_error("cannot open " + p.string());
    // The whole file is read in one go; a failed open throws instead of returning an empty vector,
    // so a missing file is never taken for an empty one.
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

namespace {
// Little-endian, as RIFF stores it; the top byte is widened before shifting so a byte of 0x80 or
// more is not shifted into an int's sign bit.
std::uint32_t le32(const std::uint8_t* b) { return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24); }
std::uint16_t le16(const std::uint8_t* b) { return static_cast<std::uint16_t>(b[0] | (b[1] << 8)); }
}  // namespace

Pcm readWav(const std::filesystem::path& p) {
    auto b = readBytes(p);
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error("not RIFF/WAVE");
    // The RIFF size field counts everything after its own 8 bytes, so a 1000-byte file must say
    // 992; a truncated or padded file is rejected.
    if (le32(b.data() + 4) + 8 != b.size()) throw std::runtime_error("RIFF size does not match the file");
    Pcm pcm;
    const std::uint8_t* data = nullptr;
    std::size_t dataLen = 0;
    // Walks the chunks after the 12-byte header, each a 4-byte tag and a 4-byte length; unknown
    // chunks are skipped, and if several data chunks appear the last one is used.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::uint32_t len = le32(b.data() + at + 4);
        if (at + 8 + len > b.size()) throw std::runtime_error("chunk runs past the end");
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
            // Format tag 1 is integer PCM; offsets 10, 12 and 22 inside the chunk hold channels,
            // sample rate and bits per sample.
            if (le16(b.data() + at + 8) != 1) throw std::runtime_error("not PCM");
            pcm.channels = le16(b.data() + at + 10);
            pcm.rate = static_cast<int>(le32(b.data() + at + 12));
            pcm.bits = le16(b.data() + at + 22);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            data = b.data() + at + 8;
            dataLen = len;
        }
        // An odd-length chunk is followed by a pad byte, so a 5-byte chunk advances 14 bytes, not
        // 13.
        at += 8 + len + (len & 1);
    }
    if (!data || pcm.bits != 16 || pcm.channels < 1 || pcm.channels > 2) throw std::runtime_error("no 16-bit data");
    // Each frame is 2 bytes per channel: a 4000-byte stereo data chunk gives 1000 frames, and a
    // trailing partial frame is dropped.
    std::size_t frames = dataLen / (2 * static_cast<std::size_t>(pcm.channels));
    pcm.l.resize(frames);
    pcm.r.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const std::uint8_t* f = data + i * 2 * pcm.channels;
        // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
        pcm.l[i] = static_cast<std::int16_t>(le16(f)) / 32768.0f;
        pcm.r[i] = pcm.channels == 2 ? static_cast<std::int16_t>(le16(f + 2)) / 32768.0f : pcm.l[i];
    }
    return pcm;
}

Pcm decodeMp3(const std::filesystem::path& p) {
    // The static local runs its initialiser once, on first use, even with several threads; newer
    // libmpg123 APIs need no init call.
    static const bool initialised = [] {
#if MPG123_API_VERSION < 46
        mpg123_init();
#endif
        return true;
    }();
    (void)initialised;
    int err = 0;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    if (!h) throw std::runtime_error("mpg123_new failed");
    mpg123_param(h, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    mpg123_format_none(h);
    // Output is limited to 44100 Hz signed 16-bit, so the read loop can treat the buffer as int16
    // samples.
    mpg123_format(h, 44100, MPG123_STEREO | MPG123_MONO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(h, p.string().c_str()) != MPG123_OK) {
        mpg123_delete(h);
        throw std::runtime_error("cannot open mp3 " + p.string());
    }
    long rate = 0;
    int channels = 0, enc = 0;
    mpg123_getformat(h, &rate, &channels, &enc);
    Pcm pcm;
    std::vector<unsigned char> buf(1 << 16);
    for (;;) {
        size_t done = 0;
        int rc = mpg123_read(h, buf.data(), buf.size(), &done);
        // A format change delivers no samples, so the channel count is re-read before the next
        // block is split into frames.
        if (rc == MPG123_NEW_FORMAT) {
            mpg123_getformat(h, &rate, &channels, &enc);
            continue;
        }
        const auto* s = reinterpret_cast<const std::int16_t*>(buf.data());
        // done counts bytes, so done / 2 samples are grouped into frames of channels samples, and
        // r takes each frame's last sample, which for mono is l's own: with channels 2 and done 8,
        // l gets s[0], s[2] and r gets s[1], s[3].
        for (size_t i = 0; i + static_cast<size_t>(channels) <= done / 2; i += static_cast<size_t>(channels)) {
            pcm.l.push_back(s[i] / 32768.0f);
            pcm.r.push_back(s[i + static_cast<size_t>(channels) - 1] / 32768.0f);
        }
        // The final read can return samples together with MPG123_DONE, so the buffer is consumed
        // before this check.
        if (rc == MPG123_DONE) break;
        if (rc != MPG123_OK) {
            mpg123_close(h);
            mpg123_delete(h);
            throw std::runtime_error("mp3 decode error in " + p.string());
        }
    }
    pcm.rate = static_cast<int>(rate);
    pcm.channels = channels;
    pcm.bits = 16;
    mpg123_close(h);
    mpg123_delete(h);
    return pcm;
}

// The range is [from, to) with to clipped to the vector; an empty range gives 0 instead of
// dividing by zero.
double rms(const std::vector<float>& x, std::size_t from, std::size_t to) {
    to = std::min(to, x.size());
    if (to <= from) return 0.0;
    double s = 0;
    for (std::size_t i = from; i < to; ++i) s += double(x[i]) * x[i];
    return std::sqrt(s / double(to - from));
}

double peak(const Pcm& p) {
    double m = 0;
    for (std::size_t i = 0; i < p.frames(); ++i)
        m = std::max({m, double(std::fabs(p.l[i])), double(std::fabs(p.r[i]))});
    return m;
}

// Silence gets -200 dB instead of minus infinity; an amplitude of 0.5 gives about -6.02.
double toDb(double a) { return a > 0 ? 20.0 * std::log10(a) : -200.0; }

double crossingsPerSecond(const std::vector<float>& x, int rate, std::size_t from, std::size_t to) {
    to = std::min(to, x.size());
    // Count only in 5 ms blocks where the sound is present, so the gaps
    // between beeps do not dilute the estimate.
    const std::size_t block = static_cast<std::size_t>(rate / 200);
    // Blocks quieter than a tenth of the whole range's rms count as gaps.
    double level = 0.1 * rms(x, from, to);
    std::size_t crossings = 0, active = 0;
    // Only crossings between samples of the same block are counted, and only active blocks add to
    // the time base; a trailing partial block is ignored.
    for (std::size_t at = from; at + block <= to; at += block) {
        if (rms(x, at, at + block) < level) continue;
        active += block;
        for (std::size_t i = at + 1; i < at + block; ++i)
            if ((x[i - 1] < 0) != (x[i] < 0)) ++crossings;
    }
    // Two crossings per cycle: a 1000 Hz tone crosses zero 2000 times a second and gives 1000.
    // With no active block the result is 0.
    return active ? double(crossings) * rate / double(active) / 2.0 : 0.0;
}

double toneLevel(const std::vector<float>& x, int rate, double hz, std::size_t from, std::size_t to) {
    to = std::min(to, x.size());
    if (to <= from) return 0.0;
    // Goertzel recurrence with coefficient 2cos(w) at w radians per sample; s1 and s2 hold the
    // last two states.
    double w = 2.0 * M_PI * hz / rate, c = 2.0 * std::cos(w), s1 = 0, s2 = 0;
    for (std::size_t i = from; i < to; ++i) {
        double s0 = x[i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    // Dividing the magnitude by the sample count keeps the result independent of length: a sine of
    // amplitude A at exactly hz over a whole number of cycles comes out near A/2.
    return std::sqrt(std::max(0.0, power)) / double(to - from);
}

}  // namespace vaskelith::soundgen::testing
