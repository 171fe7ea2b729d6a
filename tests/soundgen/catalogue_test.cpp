// The game asks for sounds by names it builds at run time; every one of them
// must exist, and the generator must say exactly what it makes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "audio_files.h"
#include "expected_names.h"
#include "soundgen/catalogue.h"

namespace vaskelith::soundgen::testing {
namespace {

// Both sides are checked for each name: a recipe in the catalogue and a regular file in the run
// directory, effects as sounds/<name>.wav and music as music/<name>.mp3.
TEST(SoundCatalogue, EveryNameTheGameBuildsHasAFile) {
    const auto& cat = catalogue();
    for (const auto& name : expectedEffects()) {
        EXPECT_NE(cat.findEffect(name), nullptr) << "no recipe for effect " << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(runDir() / "sounds" / (name + ".wav")))
            << "missing sounds/" << name << ".wav";
    }
    for (const auto& name : expectedMusic()) {
        EXPECT_NE(cat.findMusic(name), nullptr) << "no recipe for music " << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(runDir() / "music" / (name + ".mp3")))
            << "missing music/" << name << ".mp3";
    }
}

// Exactly these three pieces must have loop false and every other piece loop true, so a new jingle
// has to be added to this list.
TEST(SoundCatalogue, JinglesPlayOnceAndEverythingElseLoops) {
    for (const auto& m : catalogue().pieces()) {
        bool jingle = m.name == "gamebegin" || m.name == "gamefail" || m.name == "gameover";
        EXPECT_EQ(m.loop, !jingle) << m.name;
    }
}

TEST(SoundCatalogue, ListPrintsExactlyTheFilesTheGeneratorWrites) {
    // The executable path is quoted so that a space in it survives the shell.
    std::FILE* f = popen((std::string("\"") + SOUNDGEN_EXE + "\" --list").c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::set<std::string> listed;
    char line[512];
    while (std::fgets(line, sizeof line, f)) {
        std::string s(line);
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        EXPECT_TRUE(listed.insert(s).second) << "listed twice: " << s;
    }
    // pclose returns the command's wait status, so a nonzero exit from --list fails here.
    ASSERT_EQ(pclose(f), 0);

    std::set<std::string> onDisk;
    // The listing is not recursive; names are stored as sounds/... or music/... to match what
    // --list prints.
    for (const char* dir : {"sounds", "music"})
        for (const auto& e : std::filesystem::directory_iterator(runDir() / dir))
            onDisk.insert(std::string(dir) + "/" + e.path().filename().string());
    EXPECT_EQ(listed, onDisk);
    // Equal counts also mean one file per catalogue entry, with no recipe writing two files and no
    // two recipes sharing one.
    EXPECT_EQ(listed.size(), catalogue().effects().size() + catalogue().pieces().size());
}

}  // namespace
}  // namespace vaskelith::soundgen::testing
