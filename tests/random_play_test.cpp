// Random play with saves and loads mixed in: keys with any modifiers, menu
// commands with answers, waits. Whatever happens, the game never aborts,
// every file it writes loads back to the lines it saved, a refused load
// keeps the running game exactly as it was, and no temporary file is left.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "chapters/test_area.h"
#include "saving/save_layout.h"
#include "saving/store.h"
#include "saving/store_file.h"
#include "tests/harness.h"
#include "world/state_json.h"

using namespace vaskelith;
using namespace vaskelith::testing;
namespace fs = std::filesystem;

namespace {
constexpr int kScripts = 300;
constexpr int kStepsPerScript = 60;

// Every save is flushed to the disk, and on a disk that others are writing
// to a flush can take a second: the run then lasts many minutes though it
// spends a few seconds computing. In memory a flush costs nothing and the
// game runs exactly the same code, so the saves go there when it exists.
fs::path scratchRoot() {
    std::error_code error;
    if (fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return fs::temp_directory_path();
}

bool played(const Harness& h, const std::string& sound) {
    for (const std::string& s : h.sounds())
        if (s == sound) return true;
    return false;
}

// The file holds exactly the lines of the last save, and the load accepts them.
void expectLoadsBack(Harness& h, const fs::path& file, const std::string& where) {
    std::vector<std::string> keys, values;
    for (int i = 1; i <= kSaveLineCount; ++i) keys.push_back(std::to_string(i));
    ASSERT_TRUE(readStoreKeys(h.platform, file.string(), "tavrelimbudoxy", "GAME", keys, values)) << where;
    SaveLines lines;
    for (int i = 1; i <= kSaveLineCount; ++i) lines[i] = values[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(checkSaveLayout(lines), std::nullopt) << where;
    for (int i = 1; i <= kSaveLineCount; ++i)
        if (isSavedLine(i)) {
            EXPECT_EQ(lines[i], h.s.saveLines[i]) << where << " line " << i;
        }
}
}  // namespace

TEST(RandomPlay, SavesAndLoadsNeverBetrayThePlayer) {
    const fs::path dir = scratchRoot() / ("vaskelith-random-play-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder.scfg");
    std::ofstream(dir / "junk.scfg") << "[GAME]\r\n2=1\r\n";
    const std::vector<fs::path> files = {dir / "a.scfg", dir / "b.scfg", dir / "junk.scfg", dir / "folder.scfg"};
    const int keyCodes[] = {kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeySpace, kKeyEnter, kKeyDelete};
    const char32_t characters[] = {U'z', U'a', U'd', U'c', U'x', U'1', U'q'};
    const MenuItem menus[] = {MenuItem::SaveGame,    MenuItem::SaveGameAs,  MenuItem::ContinueGame, MenuItem::GameMusic,
                              MenuItem::InstantInfo, MenuItem::ChapterInfo, MenuItem::NewGame};

    for (int seed = 1; seed <= kScripts; ++seed) {
        std::mt19937 random(static_cast<unsigned>(seed));
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        HeadlessPlatform::Options options;
        options.userDataDirectory = dir;
        options.userConfigDirectory = dir / "config";
        options.seed = static_cast<unsigned>(seed);
        options.onStall = [&](const std::string& why) { FAIL() << "seed " << seed << ": a dialog loop: " << why; };
        Harness h(options);
        if (seed % 2 == 0) {
            startTestArea(h.game);
        } else {
            for (const char* a : {"2", "ok", "玩家"}) h.answer(a);
            h.menu(MenuItem::NewGame);
            h.platform.closeInfoWindow();
        }
        for (int step = 1; step <= kStepsPerScript; ++step) {
            const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
            h.clear();
            const int kind = pick(10);
            if (kind < 5) {
                h.key(keyCodes[pick(7)], pick(4));
            } else if (kind < 6) {
                h.character(characters[pick(7)]);
            } else if (kind < 8) {
                h.advance(50 + pick(3000));
            } else {
                const MenuItem item = menus[pick(7)];
                const fs::path file = files[static_cast<std::size_t>(pick(static_cast<int>(files.size())))];
                if (item == MenuItem::NewGame) {
                    for (const char* a : {"3", "ok", "新人"}) h.answer(a);
                } else if (pick(5) == 0) {
                    h.answer("cancel");
                } else {
                    h.answer("file " + file.string());
                }
                const std::string before = stateToJson(h.s, h.prefs);
                h.menu(item);
                if (h.platform.infoWindowOpen()) h.platform.closeInfoWindow();
                if (item == MenuItem::ContinueGame && !played(h, "finish")) {
                    EXPECT_EQ(stateToJson(h.s, h.prefs), before) << where << ": a refused load changed the game";
                }
                if ((item == MenuItem::SaveGame || item == MenuItem::SaveGameAs) && played(h, "save")) {
                    expectLoadsBack(h, h.game.fileDialog.fileName, where);
                }
            }
            if (::testing::Test::HasFailure()) break;
        }
        if (::testing::Test::HasFailure()) break;
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.size() > 6 && name[0] == '.' && name.find(".scfg.") != std::string::npos)
            << "a stray temporary file: " << name;
    }
    fs::remove_all(dir);
}
