// The music as a player's decoder returns it: loops are whole bars long,
// decode to exactly the samples that were encoded, and run from their end
// into their start without a jump; jingles are short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio_files.h"
#include "soundgen/catalogue.h"
#include "soundgen/mp3_writer.h"

namespace vaskelith::soundgen::testing {
namespace {

// The sample-to-sample step that only one step in a thousand exceeds.
double typicalLargeStep(const std::vector<float>& x) {
    std::vector<float> d(x.size() - 1);
    for (std::size_t i = 1; i < x.size(); ++i) d[i - 1] = std::fabs(x[i] - x[i - 1]);
    auto k = d.begin() + static_cast<long>(d.size() * 999 / 1000);
    std::nth_element(d.begin(), k, d.end());
    return *k;
}

double relativeError(const std::vector<float>& a, const std::vector<float>& b, std::size_t from, std::size_t to) {
    double err = 0, ref = 0;
    for (std::size_t i = from; i < to; ++i) {
        err += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
        ref += double(b[i]) * b[i];
    }
    return std::sqrt(err / ref);
}

class MusicFiles : public ::testing::TestWithParam<std::string> {};

TEST_P(MusicFiles, DecodeAsStereo44kWithAGaplessTag) {
    auto path = runDir() / "music" / (GetParam() + ".mp3");
    Pcm p = decodeMp3(path);
    EXPECT_EQ(p.rate, 44100);
    EXPECT_EQ(p.channels, 2);
    EXPECT_GT(rms(p.l), 0.02);
    auto tag = readGapless(readBytes(path));
    EXPECT_GE(tag.delay, 576) << "no LAME info tag: decoders could not trim the encoder delay";
    EXPECT_GE(tag.padding, 0);
    const MusicEntry* entry = catalogue().findMusic(GetParam());
    ASSERT_NE(entry, nullptr);
    if (!entry->loop) {
        EXPECT_LT(double(p.frames()) / p.rate, 10.0);
        EXPECT_LT(std::fabs(p.l.back()), 0.01);
    }
}

class LoopFiles : public ::testing::TestWithParam<std::string> {};

TEST_P(LoopFiles, AreWholeBarsAndJoinTheirStartWithoutAJump) {
    const MusicEntry* entry = catalogue().findMusic(GetParam());
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->loop);
    MusicPiece piece = renderMusic(*entry);
    ASSERT_GT(piece.bars, 0);
    EXPECT_EQ(piece.pcm.size(), piece.barSamples * static_cast<std::size_t>(piece.bars));
    double seconds = double(piece.pcm.size()) / 44100.0;
    EXPECT_GE(seconds, 15.0);
    EXPECT_LE(seconds, 40.0);

    // What the encoder was fed already joins.
    for (const auto* ch : {&piece.pcm.l, &piece.pcm.r})
        EXPECT_LE(std::fabs(ch->back() - ch->front()), typicalLargeStep(*ch)) << "PCM join";

    // What a gapless decoder returns: exactly those samples, aligned (not
    // shifted by the encoder delay), and still joining end to start.
    Pcm dec = decodeMp3(runDir() / "music" / (GetParam() + ".mp3"));
    ASSERT_EQ(dec.frames(), piece.pcm.size());
    const std::size_t half = 22050, n = dec.frames();
    EXPECT_LT(relativeError(dec.l, piece.pcm.l, 0, half), 0.2) << "start misaligned";
    EXPECT_LT(relativeError(dec.l, piece.pcm.l, n - half, n), 0.2) << "end misaligned";
    for (const auto* ch : {&dec.l, &dec.r})
        EXPECT_LE(std::fabs(ch->back() - ch->front()), typicalLargeStep(*ch)) << "decoded join";
}

std::vector<std::string> pieceNames(bool loopsOnly) {
    std::vector<std::string> v;
    for (const auto& m : catalogue().pieces())
        if (m.loop || !loopsOnly) v.push_back(m.name);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Pieces, MusicFiles, ::testing::ValuesIn(pieceNames(false)),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Loops, LoopFiles, ::testing::ValuesIn(pieceNames(true)),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vaskelith::soundgen::testing
