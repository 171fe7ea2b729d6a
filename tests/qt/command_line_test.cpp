// The game's command line, read before Qt starts: our options with two
// dashes, Qt's with one (and their values) left to Qt, and a text after an
// option taken as that text even when it looks like an option.
#include <gtest/gtest.h>

#include <vector>

#include "app/command_line.h"

namespace vaskelith {
namespace {

// Puts a program name in front of the arguments, since parseCommandLine reads its count and array
// the way main receives them, with the first entry being the program. The vector is taken by
// value, so the insert never changes a case's own list.
std::optional<CommandLine> parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "vaskelith");
    return parseCommandLine(static_cast<int>(args.size()), args.data(), error);
}

TEST(CommandLine, ReadsOursAndLeavesQtsToQt) {
    struct Case {
        std::vector<const char*> args;
        bool help, version, testArea;
        const char* message;  // nullptr: none
    };
    // The "-platform offscreen" case passes a Qt option and its value and still expects
    // --test-area to be read. The "--test-message --help" case expects help to stay false, because
    // "--help" becomes the message text.
    const Case cases[] = {
        {{}, false, false, false, nullptr},
        {{"--help"}, true, false, false, nullptr},
        {{"-h"}, true, false, false, nullptr},
        {{"--version"}, false, true, false, nullptr},
        {{"-platform", "offscreen", "--test-area"}, false, false, true, nullptr},
        {{"-reverse", "--version"}, false, true, false, nullptr},
        {{"--test-message", "--help"}, false, false, false, "--help"},
        {{"--test-area", "--test-message", "北：1步远有哨兵;"}, false, false, true, "北：1步远有哨兵;"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto line = parse(c.args, error);
        // On a failed parse, the first argument and the error are printed, so the failing case can
        // be found among the others.
        ASSERT_TRUE(line) << (c.args.empty() ? "" : c.args[0]) << ": " << error;
        EXPECT_EQ(line->help, c.help);
        EXPECT_EQ(line->version, c.version);
        EXPECT_EQ(line->developer.testArea, c.testArea);
        EXPECT_EQ(line->developer.testMessage.value_or("<none>"), c.message ? c.message : "<none>");
    }
}

TEST(CommandLine, InfoWindowTakesTitleAndText) {
    std::string error;
    const auto line = parse({"--test-info", "游戏开始", "第1章：测试\n第二行"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->developer.testInfoTitle.value_or(""), "游戏开始");
    EXPECT_EQ(line->developer.testInfoText, "第1章：测试\n第二行");
}

// Each case must be refused. rfind(expected, 0) == 0 is a prefix test: the error must start with
// the expected words, and more text may follow them.
TEST(CommandLine, MistakesAreRefusedWithTheWordAtFault) {
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"stray"}, "unexpected argument stray"},
        {{"--test-area", "-"}, "unexpected argument -"},
        {{"--test-message"}, "--test-message needs a TEXT"},
        {{"--test-info", "title only"}, "--test-info needs a TITLE and a TEXT"},
    };
    for (const auto& [args, expected] : cases) {
        std::string error;
        EXPECT_FALSE(parse(args, error)) << expected;
        EXPECT_EQ(error.rfind(expected, 0), 0u) << error;
    }
}

// The help text must name the data directory it is given, on a line that ends there.
TEST(CommandLine, HelpNamesWhereTheDataIsRead) {
    EXPECT_NE(usageText("/opt/game/share/vaskelith").find("read from /opt/game/share/vaskelith\n"), std::string::npos);
}

}  // namespace
}  // namespace vaskelith
