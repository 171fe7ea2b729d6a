// The same source gives the same bytes: two fresh runs of the generator (in
// parallel, so in a different order) write identical files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "audio_files.h"
#include "soundgen/catalogue.h"

namespace fs = std::filesystem;

namespace vaskelith::soundgen::testing {
namespace {

fs::path freshDir(const std::string& tag) {
    fs::path p = fs::temp_directory_path() / ("vaskelith-soundgen-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    return p;
}

int generate(const fs::path& dir, const std::string& extra) {
    std::string cmd = std::string("\"") + SOUNDGEN_EXE + "\" " + extra + " \"" + dir.string() + "\"";
    return std::system(cmd.c_str());
}

TEST(Determinism, TwoRunsWriteTheSameBytes) {
    fs::path a = freshDir("a"), b = freshDir("b");
    ASSERT_EQ(generate(a, "--jobs 2"), 0);
    ASSERT_EQ(generate(b, "--jobs 2"), 0);
    std::size_t compared = 0;
    for (const auto& e : catalogue().effects()) {
        std::string rel = effectPath(e.name);
        EXPECT_EQ(readBytes(a / rel), readBytes(b / rel)) << rel;
        ++compared;
    }
    for (const auto& m : catalogue().pieces()) {
        std::string rel = musicPath(m.name);
        EXPECT_EQ(readBytes(a / rel), readBytes(b / rel)) << rel;
        ++compared;
    }
    EXPECT_EQ(compared, catalogue().effects().size() + catalogue().pieces().size());
    // The build's own output came from a single-threaded run: same bytes again.
    for (const char* rel : {"sounds/step10.wav", "sounds/alarm5l.wav", "music/js1.mp3"})
        EXPECT_EQ(readBytes(a / rel), readBytes(runDir() / rel)) << rel;
    fs::remove_all(a);
    fs::remove_all(b);
}

TEST(Determinism, AFileDoesNotDependOnWhatElseIsMade) {
    fs::path c = freshDir("c");
    ASSERT_EQ(generate(c, "--only die13 --only sounds/gun2los.wav"), 0);
    for (const char* rel : {"sounds/die13.wav", "sounds/gun2los.wav"})
        EXPECT_EQ(readBytes(c / rel), readBytes(runDir() / rel)) << rel;
    EXPECT_FALSE(fs::exists(c / "sounds/die12.wav"));
    fs::remove_all(c);
}

}  // namespace
}  // namespace vaskelith::soundgen::testing
