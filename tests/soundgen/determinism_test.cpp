// The same source gives the same bytes: a fresh run of the generator, in an
// order of its own, writes what the build wrote.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

// Every effect, and every fourth piece of music (the music is most of the
// generator's time, and every piece goes through the same engine), made
// again on two threads: the build made them in catalogue order on its own
// count of threads, so the order differs and the bytes must not.
TEST(Determinism, AFreshRunWritesTheBuildsBytes) {
    fs::path a = freshDir("a");
    std::string only;
    std::vector<std::string> files;
    for (const auto& e : catalogue().effects()) {
        only += " --only " + e.name;
        files.push_back(effectPath(e.name));
    }
    for (std::size_t i = 0; i < catalogue().pieces().size(); i += 4) {
        const std::string& name = catalogue().pieces()[i].name;
        only += " --only " + name;
        files.push_back(musicPath(name));
    }
    ASSERT_EQ(generate(a, "--jobs 2" + only), 0);
    for (const std::string& rel : files) EXPECT_EQ(readBytes(a / rel), readBytes(runDir() / rel)) << rel;
    EXPECT_GE(files.size(), catalogue().effects().size() + 4);
    fs::remove_all(a);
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
