/*
 * Supports the test harness with scratch folders tied to the running test, headless options rooted
 * in one, and a Harness that builds a one-area game and reads back the platform transcript.
 * scratchDirectory hands each folder to a gtest listener made on first use. The listener deletes
 * the folders after a passing test and forgets them after any test. startInArea clears the
 * transcript last, so said and messageLine see only what follows the setup.
 */
#include "tests/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "chapters/test_area.h"
#include "platform/headless/script.h"

namespace vaskelith::testing {
namespace {

// A scratch folder lives as long as the test that asked for it; a failed
// test leaves its folder behind to be looked at.
class ScratchCleaner : public ::testing::EmptyTestEventListener {
public:
    // Folders made since the last test ended; emptied at every test end, passed or not.
    std::vector<std::filesystem::path> folders;

private:
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (test.result()->Passed()) {
            std::error_code ignored;
            for (const auto& folder : folders) std::filesystem::remove_all(folder, ignored);
        }
        folders.clear();
    }
};

// The function-local static appends the listener once; later calls return the same one.
ScratchCleaner& scratchCleaner() {
    // gtest owns its listeners once appended.
    static ScratchCleaner* const cleaner = [] {
        auto* listener = new ScratchCleaner;
        ::testing::UnitTest::GetInstance()->listeners().Append(listener);
        return listener;
    }();
    return *cleaner;
}

}  // namespace

std::filesystem::path scratchDirectory(const std::string& kind) {
    // A parameterised test is named "Name/0": one folder, not two.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vaskelith-" + kind + "-" + std::to_string(::getpid()) + "-" + test);
    // Any leftover folder of that name is wiped so the test starts empty.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    scratchCleaner().folders.push_back(dir);
    return dir;
}

HeadlessPlatform::Options configIn(const std::filesystem::path& dir) {
    HeadlessPlatform::Options options;
    options.userConfigDirectory = dir;
    options.userDataDirectory = dir / "data";
    return options;
}

Harness::Harness() : Harness(HeadlessPlatform::Options{}) {}

// s and prefs alias fields of game; the session's startup output is dropped here.
Harness::Harness(HeadlessPlatform::Options options) : HeadlessSession(std::move(options)), s(game.s), prefs(game.prefs) {
    platform.clearTranscript();
}

AreaRecord& Harness::startInArea(int width, int height, int playerX, int playerY, int floorSound, int stepTime,
                                 int soundSet) {
    AreaRecord& area = buildSingleArea(s, "A", "走廊", width, height, playerX, playerY, floorSound, stepTime, soundSet);
    // Keys reach the game through the action list, so it must be enabled and focused.
    platform.setEnabled(Control::ActionList, true);
    platform.setFocus(Control::ActionList);
    platform.clearTranscript();
    return area;
}

void Harness::script(const std::string& lines) {
    std::istringstream in(lines);
    const auto error = runScript(platform, in);
    // The streamed text is built only on failure, so error is dereferenced only when it holds a
    // value.
    ASSERT_FALSE(error.has_value()) << "line " << error->line << ": " << error->message;
}

// Lines read "time kind text": "0 sound fire" gives kind "sound", text "fire"; a line ending after
// its kind gives "".
std::vector<std::string> Harness::said(const std::string& kind) const {
    std::vector<std::string> out;
    for (const std::string& line : platform.transcript()) {
        const auto first = line.find(' ');
        const auto second = line.find(' ', first + 1);
        const std::string lineKind =
            line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        if (lineKind == kind) out.push_back(second == std::string::npos ? "" : line.substr(second + 1));
    }
    return out;
}

std::string Harness::messageLine() const {
    const std::vector<std::string> items = platform.listItems(Control::ActionList);
    // Any count but one yields a marker such as "<2 items>", which fails a comparison visibly.
    return items.size() == 1 ? items.front() : std::string("<") + std::to_string(items.size()) + " items>";
}

}  // namespace vaskelith::testing
