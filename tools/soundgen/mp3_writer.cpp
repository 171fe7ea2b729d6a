/*
 * Encodes stereo to constant-bitrate MP3 through libmp3lame, then rewrites the LAME info tag. A
 * loop's PCM is first wrapped with its own end before and its start after. After the chunked
 * encode and flush, the tag frame LAME builds last is copied over the placeholder first frame, and
 * for a loop its delay and padding fields are widened by the wrap lengths and its CRC recomputed.
 * readGapless parses the same 12-bit fields back, and lameCrc16 serves both the check and the
 * rewrite.
 */
#include "soundgen/mp3_writer.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "soundgen/wav_writer.h"

namespace vaskelith::soundgen {

namespace {

// A frame holds 1152 samples per channel, so the wraps are whole frames: a loop of 100000 samples
// is encoded as 2304 + 100000 + 1152 = 103456.
constexpr std::size_t kLoopLead = 2304;  // two MP3 frames of the loop's end
constexpr std::size_t kLoopTail = 1152;  // one frame of the loop's start

// Offsets inside the info frame, from the start of "Info"/"Xing".
constexpr std::size_t kLameExt = 120;  // after flags, frames, bytes, TOC, quality
// Three bytes hold delay and padding as two 12-bit values; the CRC covers every byte from the
// frame's start up to kTagCrcField.
constexpr std::size_t kDelayField = kLameExt + 21;
constexpr std::size_t kTagCrcField = kLameExt + 34;

// Scans only the first 64 bytes, from offset 4 past the frame header, and returns npos when
// neither marker turns up.
std::size_t findInfoTag(const std::vector<std::uint8_t>& b) {
    for (std::size_t i = 4; i + 4 <= std::min<std::size_t>(b.size(), 64); ++i) {
        if (std::memcmp(&b[i], "Info", 4) == 0 || std::memcmp(&b[i], "Xing", 4) == 0) return i;
    }
    return std::string::npos;
}

// Lets the unique_ptr close the encoder on every throw below.
struct LameDeleter {
    void operator()(lame_global_flags* g) const { lame_close(g); }
};

}  // namespace

std::uint16_t lameCrc16(const std::uint8_t* data, std::size_t n) {
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

std::vector<std::uint8_t> encodeMp3(const Stereo& s, const Mp3Options& opt) {
    auto l = toPcm16(s.l), r = toPcm16(s.r);
    std::size_t lead = 0, tail = 0;
    if (opt.loop && !l.empty()) {
        // Both wraps are clamped to the loop's length, so a loop shorter than 2304 samples is
        // prepended whole.
        lead = std::min(kLoopLead, l.size());
        tail = std::min(kLoopTail, l.size());
        std::vector<std::int16_t> ll(l.end() - static_cast<long>(lead), l.end());
        std::vector<std::int16_t> rr(r.end() - static_cast<long>(lead), r.end());
        ll.insert(ll.end(), l.begin(), l.end());
        rr.insert(rr.end(), r.begin(), r.end());
        ll.insert(ll.end(), l.begin(), l.begin() + static_cast<long>(tail));
        rr.insert(rr.end(), r.begin(), r.begin() + static_cast<long>(tail));
        l.swap(ll);
        r.swap(rr);
    }

    std::unique_ptr<lame_global_flags, LameDeleter> gf(lame_init());
    if (!gf) throw std::runtime_error("lame_init failed");
    lame_set_in_samplerate(gf.get(), kRate);
    lame_set_out_samplerate(gf.get(), kRate);
    lame_set_num_channels(gf.get(), 2);
    lame_set_mode(gf.get(), JOINT_STEREO);
    lame_set_brate(gf.get(), opt.kbps);
    lame_set_VBR(gf.get(), vbr_off);
    lame_set_quality(gf.get(), 5);
    lame_set_bWriteVbrTag(gf.get(), 1);
    lame_set_write_id3tag_automatic(gf.get(), 0);
    if (lame_init_params(gf.get()) < 0) throw std::runtime_error("lame_init_params failed");

    std::vector<std::uint8_t> out;
    // Sixteen frames per call; the output buffer is sized to the worst case LAME allows for that
    // many samples plus its fixed reserve.
    const std::size_t chunk = 1152 * 16;
    std::vector<unsigned char> buf(chunk * 5 / 4 + 7200);
    for (std::size_t at = 0; at < l.size(); at += chunk) {
        int n = static_cast<int>(std::min(chunk, l.size() - at));
        int got =
            lame_encode_buffer(gf.get(), l.data() + at, r.data() + at, n, buf.data(), static_cast<int>(buf.size()));
        if (got < 0) throw std::runtime_error("lame_encode_buffer failed");
        out.insert(out.end(), buf.begin(), buf.begin() + got);
    }
    int got = lame_encode_flush(gf.get(), buf.data(), static_cast<int>(buf.size()));
    if (got < 0) throw std::runtime_error("lame_encode_flush failed");
    out.insert(out.end(), buf.begin(), buf.begin() + got);

    // The first frame LAME emitted is a placeholder for the info tag, which is
    // only known now.
    std::vector<unsigned char> tag(4096);
    // The tag frame exists only after the flush; since bWriteVbrTag was set, the start of out
    // already holds a placeholder of this size, which is overwritten here.
    std::size_t tagSize = lame_get_lametag_frame(gf.get(), tag.data(), tag.size());
    if (tagSize == 0 || tagSize > out.size()) throw std::runtime_error("no LAME tag frame");
    std::copy(tag.begin(), tag.begin() + static_cast<long>(tagSize), out.begin());

    if (lead + tail > 0) {
        std::size_t info = findInfoTag(out);
        // The LAME extension and the stored CRC are both checked before any write, so offsets that
        // miss the fields throw instead of corrupting a frame.
        if (info == std::string::npos || std::memcmp(&out[info + kLameExt], "LAME", 4) != 0)
            throw std::runtime_error("LAME tag not found");
        std::size_t crcAt = info + kTagCrcField;
        std::uint16_t stored = static_cast<std::uint16_t>((out[crcAt] << 8) | out[crcAt + 1]);
        if (lameCrc16(out.data(), crcAt) != stored) throw std::runtime_error("LAME tag CRC mismatch");
        std::size_t d = info + kDelayField;
        // Twelve bits each: delay from the first byte and the high nibble of the second, padding
        // from the low nibble of the second and the third byte.
        int delay = (out[d] << 4) | (out[d + 1] >> 4);
        int padding = ((out[d + 1] & 0x0f) << 8) | out[d + 2];
        delay += static_cast<int>(lead);
        padding += static_cast<int>(tail);
        // Twelve bits cap both at 4095, so a full 2304-sample lead leaves room for an encoder
        // delay of at most 1791.
        if (delay > 4095 || padding > 4095) throw std::runtime_error("loop pads do not fit the tag");
        out[d] = static_cast<std::uint8_t>(delay >> 4);
        out[d + 1] = static_cast<std::uint8_t>(((delay & 0x0f) << 4) | (padding >> 8));
        out[d + 2] = static_cast<std::uint8_t>(padding & 0xff);
        std::uint16_t crc = lameCrc16(out.data(), crcAt);
        out[crcAt] = static_cast<std::uint8_t>(crc >> 8);
        out[crcAt + 1] = static_cast<std::uint8_t>(crc & 0xff);
    }
    return out;
}

// Keeps the -1 defaults when the marker is missing, the buffer ends before the CRC field, or the
// tag lacks the LAME extension.
Mp3Gapless readGapless(const std::vector<std::uint8_t>& mp3) {
    Mp3Gapless g;
    std::size_t info = findInfoTag(mp3);
    if (info == std::string::npos || info + kTagCrcField + 2 > mp3.size()) return g;
    if (std::memcmp(&mp3[info + kLameExt], "LAME", 4) != 0) return g;
    std::size_t d = info + kDelayField;
    g.delay = (mp3[d] << 4) | (mp3[d + 1] >> 4);
    g.padding = ((mp3[d + 1] & 0x0f) << 8) | mp3[d + 2];
    return g;
}

}  // namespace vaskelith::soundgen
