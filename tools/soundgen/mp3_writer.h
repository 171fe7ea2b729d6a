#pragma once
// MP3 (stereo, 44.1 kHz, CBR) through libmp3lame, with the LAME info tag so
// decoders trim the encoder's delay and padding.
#include <cstdint>
#include <vector>

#include "soundgen/signal.h"

namespace vaskelith::soundgen {

struct Mp3Options {
    int kbps = 128;
    // A loop is encoded with a little of its own end before its start and of
    // its start after its end, and the info tag's delay and padding are widened
    // to cover them: the encoder then sees the true neighbours at both joins,
    // and a gapless decoder still returns exactly the loop's samples.
    bool loop = false;
};

std::vector<std::uint8_t> encodeMp3(const Stereo& s, const Mp3Options& opt);

// Read back from an encoded file (for checks): the encoder delay and padding
// stored in the info tag, or -1 when there is no such tag.
struct Mp3Gapless {
    int delay = -1;
    int padding = -1;
};
Mp3Gapless readGapless(const std::vector<std::uint8_t>& mp3);

// CRC-16 as the LAME tag uses it (reflected poly 0xA001, start 0).
std::uint16_t lameCrc16(const std::uint8_t* data, std::size_t n);

}  // namespace vaskelith::soundgen
