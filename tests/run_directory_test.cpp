// Where the program finds its sounds, music and help texts: beside itself in
// a build tree or an unpacked archive, through the installed layout in an
// installed tree, wherever that tree was moved.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"

using namespace vaskelith;
namespace fs = std::filesystem;

namespace {

class RunDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("vaskelith-rundir-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path tree(const std::string& relative) {
        fs::create_directories(root / relative);
        return root / relative;
    }
    void helpText(const fs::path& directory) { std::ofstream(directory / "readme.txt") << "x"; }

    fs::path root;
};

TEST_F(RunDirectoryTest, DataBesideTheProgramWins) {
    const fs::path run = tree("build/run");
    helpText(run);
    // An installed layout next to it does not matter.
    helpText(tree("build/share/vaskelith"));
    EXPECT_EQ(findRunDirectory(run, "../share/vaskelith"), run);
}

TEST_F(RunDirectoryTest, AnInstalledTreeIsFoundThroughItsLayout) {
    const struct {
        const char* programs;
        const char* data;
        const char* fromPrograms;
    } layouts[] = {
        {"usr/bin", "usr/share/vaskelith", "../share/vaskelith"},
        {"usr/games", "usr/share/games/vaskelith", "../share/games/vaskelith"},
        {"opt/vaskelith", "opt/vaskelith/data", "data"},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.programs);
        const fs::path programs = tree(layout.programs);
        const fs::path data = tree(layout.data);
        helpText(data);
        EXPECT_EQ(findRunDirectory(programs, layout.fromPrograms), data);
    }
}

TEST_F(RunDirectoryTest, AMovedInstalledTreeStillFindsItsData) {
    helpText(tree("a/share/vaskelith"));
    tree("a/bin");
    fs::rename(root / "a", root / "b");
    EXPECT_EQ(findRunDirectory(root / "b/bin", "../share/vaskelith"), root / "b/share/vaskelith");
}

TEST_F(RunDirectoryTest, WithNoDataAnywhereTheProgramDirectoryIsNamed) {
    const fs::path programs = tree("usr/bin");
    // A data directory without its help text is not a complete install.
    tree("usr/share/vaskelith/sounds");
    EXPECT_EQ(findRunDirectory(programs, "../share/vaskelith"), programs);
}

}  // namespace
