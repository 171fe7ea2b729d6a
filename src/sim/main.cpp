// vaskelith-sim: the game on the headless platform, driven by a script read
// from a file or standard input; prints the transcript of what the game did.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <variant>

#include "chapters/level_data.h"
#include "chapters/level_loader.h"
#include "chapters/level_view.h"
#include "chapters/test_area.h"
#include "platform/files.h"
#include "platform/headless/script.h"
#include "sim/headless_session.h"
#include "types/type_tables.h"
#include "world/state_json.h"

using namespace vaskelith;

namespace {
void usage() {
    std::fputs(
        "usage: vaskelith-sim [--seed N] [--state] [--test-area] [--run-dir DIR] [--config-dir DIR] [SCRIPT]\n"
        "       vaskelith-sim --dump-chapter N | --map-chapter N | --check-level FILE\n"
        "  Runs SCRIPT (or standard input) on the headless game and prints the transcript.\n"
        "  --seed N      fixes the random source (drawn passwords)\n"
        "  --state       prints the game state as JSON after the script\n"
        "  --test-area   starts in a small built-in area instead of the start screen\n"
        "  --run-dir DIR where sounds/, music/ and the help texts live (default: beside the program)\n"
        "  --config-dir DIR  where settings.ini is read and written (default: ./userconfig)\n"
        "  --dump-chapter N   prints the area table of chapter N as built at its start, as JSON\n"
        "  --map-chapter N    draws every area of chapter N\n"
        "  --check-level FILE checks a level data file on disk\n",
        stderr);
}
// The level tools work on the data alone: no window, no script.
int chapterTool(const std::string& option, const std::string& argument) {
    const std::unique_ptr<GameState> state = createGameState();
    fillTypeTables(*state);
    if (option == "--check-level") {
        const std::optional<std::string> text = readWholeFile(argument);
        if (!text) {
            std::fprintf(stderr, "vaskelith-sim: cannot open %s\n", argument.c_str());
            return 2;
        }
        const ChapterLoad load = parseChapter(argument, *text, *state);
        if (const LevelError* error = std::get_if<LevelError>(&load)) {
            std::fprintf(stderr, "%s\n", error->text().c_str());
            return 1;
        }
        const ChapterData& data = std::get<ChapterData>(load);
        std::printf("%s: chapter %d, %zu areas\n", argument.c_str(), data.chapter, data.areas.size());
        return 0;
    }
    int chapter = 0;
    const auto parsed = std::from_chars(argument.data(), argument.data() + argument.size(), chapter);
    if (parsed.ec != std::errc() || parsed.ptr != argument.data() + argument.size()) {
        std::fprintf(stderr, "vaskelith-sim: %s needs a chapter number\n", option.c_str());
        return 2;
    }
    if (const auto load = loadChapter(chapter, *state))
        if (const LevelError* error = std::get_if<LevelError>(&*load)) {
            std::fprintf(stderr, "%s\n", error->text().c_str());
            return 1;
        }
    fillChapterAreas(*state, chapter);
    const std::string text =
        option == "--dump-chapter" ? chapterAreasToJson(*state, chapter) : drawChapterAreas(*state);
    std::fputs(text.c_str(), stdout);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    HeadlessPlatform::Options options;
    options.runDirectory = executableDirectory();
    options.workingDirectory = options.runDirectory;
    bool printState = false;
    bool testArea = false;
    const char* scriptPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            options.seed = static_cast<unsigned>(std::stoul(argv[++i]));
        } else if (arg == "--state") {
            printState = true;
        } else if (arg == "--test-area") {
            testArea = true;
        } else if (arg == "--run-dir" && i + 1 < argc) {
            options.runDirectory = argv[++i];
            options.workingDirectory = options.runDirectory;
        } else if (arg == "--config-dir" && i + 1 < argc) {
            options.userConfigDirectory = argv[++i];
        } else if ((arg == "--dump-chapter" || arg == "--map-chapter" || arg == "--check-level") && i + 1 < argc) {
            return chapterTool(arg, argv[i + 1]);
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            std::fprintf(stderr, "vaskelith-sim: unknown option %s\n", arg.c_str());
            usage();
            return 2;
        } else {
            scriptPath = argv[i];
        }
    }

    // A script that leaves a dialog loop unanswered still shows what happened.
    HeadlessPlatform* running = nullptr;
    options.onStall = [&running](const std::string&) {
        if (running != nullptr) std::fputs(running->transcriptText().c_str(), stdout);
        std::fflush(stdout);
    };
    HeadlessSession session(options);
    HeadlessPlatform& platform = session.platform;
    Game& game = session.game;
    running = &platform;
    if (testArea) startTestArea(game);

    std::ifstream file;
    std::istream* script = &std::cin;
    if (scriptPath != nullptr && std::strcmp(scriptPath, "-") != 0) {
        file.open(scriptPath);
        if (!file) {
            std::fprintf(stderr, "vaskelith-sim: cannot open %s\n", scriptPath);
            return 2;
        }
        script = &file;
    }
    const auto error = runScript(platform, *script);
    std::fputs(platform.transcriptText().c_str(), stdout);
    if (printState) std::printf("%s\n", stateToJson(game.s).c_str());
    if (error) {
        std::fprintf(stderr, "vaskelith-sim: %s:%d: %s\n", scriptPath ? scriptPath : "<stdin>", error->line,
                     error->message.c_str());
        return 1;
    }
    return 0;
}
