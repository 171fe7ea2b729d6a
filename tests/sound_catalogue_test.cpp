// Every sound and piece of music the game can ask for exists in the run
// directory as a real, non-silent file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "checks/sound_catalogue.h"
#include "platform/files.h"

using namespace vaskelith;
namespace fs = std::filesystem;

namespace {
const fs::path kRun = VASKELITH_RUN_DIR;

// Reads four bytes little-endian, so bytes 10 00 00 00 give 16. Each byte goes through unsigned
// char first so that a byte above 0x7F does not sign-extend into the higher bits.
std::uint32_t u32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// Why a file is not a playable, audible 16-bit PCM WAV; "" when it is.
std::string wavProblem(const fs::path& file) {
    // A chunk walk starts after the 12-byte RIFF/WAVE header. Each chunk has an 8-byte id-and-size
    // header. In "fmt " the format tag at offset 8 must be 1 (PCM) and the bits per sample at
    // offset 22 must be 16, and that chunk must come before "data".
    const std::optional<std::string> bytes = readWholeFile(file);
    if (!bytes) return "missing";
    const std::string& b = *bytes;
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return "not a WAV";
    std::size_t at = 12;
    bool pcm16 = false;
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const std::uint32_t size = u32(b, at + 4);
        if (id == "fmt ") {
            pcm16 = (static_cast<unsigned char>(b[at + 8]) == 1) && (static_cast<unsigned char>(b[at + 22]) == 16);
        } else if (id == "data") {
            if (!pcm16) return "not 16-bit PCM";
            // The end is clamped to the file size, so a declared size longer than the file stops
            // the scan at the last whole sample.
            const std::size_t end = std::min<std::size_t>(b.size(), at + 8 + size);
            for (std::size_t i = at + 8; i + 1 < end; i += 2) {
                const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(b[i]) |
                                                              static_cast<unsigned char>(b[i + 1]) << 8);
                // One sample beyond ±30 is enough for the file to count as audible. Only if every
                // sample stays within that range is the file silent.
                if (sample > 30 || sample < -30) return "";
            }
            return "silent";
        }
        // Chunks are padded to even length, so a 3-byte chunk advances by 8 + 3 + 1 = 12.
        at += 8 + size + (size & 1);
    }
    return "no data";
}

// Files under 4096 bytes are rejected outright. Otherwise an ID3 tag or an 11-bit frame sync
// (0xFF, then the top three bits of the next byte set) counts as MP3.
bool looksLikeMp3(const fs::path& file) {
    const std::optional<std::string> bytes = readWholeFile(file);
    if (!bytes || bytes->size() < 4096) return false;
    // An ID3 tag, or an MPEG audio frame sync at the start.
    if (bytes->compare(0, 3, "ID3") == 0) return true;
    return static_cast<unsigned char>((*bytes)[0]) == 0xFF && (static_cast<unsigned char>((*bytes)[1]) & 0xE0) == 0xE0;
}
}  // namespace

TEST(SoundCatalogue, NamesComeFromTheGameData) {
    const SoundCatalogue c = requestableSounds();
    // A few names that only the data can produce.
    for (const char* name :
         {"gun1suc", "daggerlos", "die51", "electric0", "buttonoff", "clickon", "alarm0", "alarm6u", "alarm10", "wait"})
        EXPECT_TRUE(c.effects.count(name)) << name;
    for (const char* name : {"js1", "woods", "wind", "js3", "wait", "gamebegin"})
        EXPECT_TRUE(c.music.count(name)) << name;
}

// The music files are only checked for MP3 shape, not for audible samples as the effects are.
TEST(SoundCatalogue, EveryRequestableSoundHasAnAudibleFile) {
    if (!fs::exists(kRun / "sounds")) GTEST_SKIP() << "sounds were not generated in this build";
    const SoundCatalogue c = requestableSounds();
    for (const std::string& name : c.effects) {
        const std::string problem = wavProblem(kRun / "sounds" / (name + ".wav"));
        EXPECT_EQ(problem, "") << "sounds/" << name << ".wav";
    }
    for (const std::string& name : c.music)
        EXPECT_TRUE(looksLikeMp3(kRun / "music" / (name + ".mp3"))) << "music/" << name << ".mp3";
}
