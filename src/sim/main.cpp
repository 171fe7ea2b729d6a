// vaskelith-sim: the game on the headless platform, driven by a script read
// from a file or standard input; prints the transcript of what the game did.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "autoplay/autoplay.h"
#include "build_info.h"
#include "chapters/chapter_life.h"
#include "chapters/level_data.h"
#include "chapters/level_loader.h"
#include "chapters/level_view.h"
#include "chapters/solver.h"
#include "chapters/test_area.h"
#include "checks/content_checks.h"
#include "checks/sound_descriptions.h"
#include "platform/files.h"
#include "platform/headless/script.h"
#include "saving/settings.h"
#include "sim/headless_session.h"
#include "sim/session_hands.h"
#include "types/type_tables.h"
#include "world/state_json.h"

using namespace vaskelith;

namespace {
// Prints the option summary to the given stream: stdout for --help, where the status is 0, and
// stderr after an unknown option, where it is 2.
void usage(std::FILE* out) {
    std::fputs(
        "usage: vaskelith-sim [--seed N] [--state] [--test-area] [--run-dir DIR] [--config-dir DIR]\n"
        "                     [--lang en|zh] [SCRIPT]\n"
        "       vaskelith-sim --autoplay [--difficulty D] [--seed N] [--until-chapter N] [--lang en|zh]\n"
        "       vaskelith-sim --help | --version | --list-sounds [--lang en|zh]\n"
        "       vaskelith-sim --dump-chapter N | --map-chapter N | --solve-chapter N|FILE | --check-level FILE\n"
        "  Runs SCRIPT (or standard input) on the headless game and prints the transcript.\n"
        "  --seed N      fixes the random source (drawn passwords)\n"
        "  --state       prints the game state as JSON after the script\n"
        "  --test-area   starts in a small built-in area instead of the start screen\n"
        "  --run-dir DIR where sounds/, music/ and the help texts live (default: the program's own data)\n"
        "  --config-dir DIR  where settings.ini is read and written (default: the XDG configuration folder)\n"
        "  --lang en|zh  the game's language (default: language= of settings.ini, else the locale's:\n"
        "                LC_ALL, LC_MESSAGES, LANG; en* is English, anything else Chinese)\n"
        "  --dump-chapter N   prints the area table of chapter N as built at its start, as JSON\n"
        "  --map-chapter N    draws every area of chapter N\n"
        "  --solve-chapter N|FILE  prints the way through chapter N (or the level data file FILE):\n"
        "                     the areas in the order they are reached, the tools in the order\n"
        "                     they can be had and what each opens; exit 0 when the last area is\n"
        "                     reached, 1 when stuck (or the level data has a fault), 2 when the\n"
        "                     chapter has no level data (or FILE cannot be opened)\n"
        "  --check-level FILE checks a level data file on disk: its format, then the conventions that\n"
        "                     tie its areas together; prints each fault as FILE:LINE: what, exit 1\n"
        "  --list-sounds prints every sound effect the game can play, one NAME<TAB>description a line,\n"
        "                by group, as the sound test's second list shows them\n"
        "  --autoplay    plays a new game at difficulty D (1, 2 or 3; default 2) through every chapter\n"
        "                with level data (or up to chapter N), prints the script it played and, on\n"
        "                standard error, a summary per chapter; exit status 1 when it gives up\n",
        out);
}
// A level data file on disk, parsed; on a fault the message is printed and
// the exit status set (2: no such file, 1: a fault in it).
std::optional<ChapterData> readLevelFile(const std::string& path, const Content& types, int& status) {
    const std::optional<std::string> text = readWholeFile(path);
    if (!text) {
        std::fprintf(stderr, "vaskelith-sim: cannot open %s\n", path.c_str());
        status = 2;
        return std::nullopt;
    }
    ChapterLoad load = parseChapter(path, *text, types);
    if (const LevelError* error = std::get_if<LevelError>(&load)) {
        std::fprintf(stderr, "%s\n", error->text().c_str());
        status = 1;
        return std::nullopt;
    }
    // The LevelError case returned above, so the variant holds ChapterData here; it is moved out
    // rather than copied.
    return std::get<ChapterData>(std::move(load));
}

// The chapter's start cell comes from the chapter table.
bool hasChapterRow(const ChapterData& data) {
    // Only chapters 1 to kChapterCount have a row. A file declaring any other number is refused,
    // because the solver and the checks both read the start cell from that row.
    if (data.chapter >= 1 && data.chapter <= kChapterCount) return true;
    std::fprintf(stderr, "%s: chapter %d has no row in the chapter table, which gives the start cell\n",
                 data.file.c_str(), data.chapter);
    return false;
}

// The state must already hold the chapter's areas. The route starts at the chapter's start cell,
// the header and route are printed, and reaching the last area becomes status 0, anything else 1.
int solve(GameState& s, int chapter) {
    const ChapterRecord& start = s.content().chapters[chapter];
    const ChapterRoute route = solveChapter(s, start.startX, start.startY);
    std::printf("chapter %d %s\n%s", chapter, start.name.c_str(), routeText(s, route).c_str());
    return route.lastAreaReached ? 0 : 1;
}

// The level tools work on the data alone: no window, no script.
int chapterTool(const std::string& option, const std::string& argument) {
    // Each tool works on a fresh state built on the default built-in content. That state is
    // dropped when the tool returns.
    const std::unique_ptr<GameState> state = createGameState(builtInContent());
    int chapter = 0;
    // The argument is a chapter number only when the whole of it parses as an int. "3" counts,
    // while "3a" or "ch3.txt" does not, so --solve-chapter then treats it as a file.
    const auto parsed = std::from_chars(argument.data(), argument.data() + argument.size(), chapter);
    const bool number = parsed.ec == std::errc() && parsed.ptr == argument.data() + argument.size();
    if (option == "--check-level" || (option == "--solve-chapter" && !number)) {
        int status = 0;
        const std::optional<ChapterData> data = readLevelFile(argument, state->content(), status);
        if (!data) return status;
        if (!hasChapterRow(*data)) return 1;
        if (option == "--solve-chapter") {
            // The file's areas are written into the state first, so that the solver walks them.
            writeChapter(*data, *state);
            return solve(*state, data->chapter);
        }
        const ChapterRecord& start = state->content().chapters[data->chapter];
        // Every fault is printed before the status is decided, so one run lists them all.
        const std::vector<LevelError> faults = checkChapterContent(*data, start.startX, start.startY);
        for (const LevelError& fault : faults) std::fprintf(stderr, "%s\n", fault.text().c_str());
        if (!faults.empty()) return 1;
        std::printf("%s: chapter %d, %zu areas\n", argument.c_str(), data->chapter, data->areas.size());
        return 0;
    }
    // What remains is --dump-chapter, --map-chapter, or --solve-chapter with a number. All of them
    // need a chapter number, so anything else is a usage error with status 2.
    if (!number) {
        std::fprintf(stderr, "vaskelith-sim: %s needs a chapter number\n", option.c_str());
        return 2;
    }
    // An empty result means the chapter has no level data; otherwise the variant holds the data or
    // a LevelError. Only the error case stops here, so dumping and mapping still run for a chapter
    // without level data.
    const auto load = loadChapter(chapter, state->content());
    if (load)
        if (const LevelError* error = std::get_if<LevelError>(&*load)) {
            std::fprintf(stderr, "%s\n", error->text().c_str());
            return 1;
        }
    fillChapterAreas(*state, chapter);
    // Only the solver needs level data; without it the status is 2, as the usage text gives.
    if (option == "--solve-chapter") {
        if (!load) {
            std::fprintf(stderr, "vaskelith-sim: chapter %d has no level data\n", chapter);
            return 2;
        }
        return solve(*state, chapter);
    }
    // main calls this only for the four tool options, and --check-level has already returned, so
    // the other branch here is --map-chapter.
    const std::string text =
        option == "--dump-chapter" ? chapterAreasToJson(*state, chapter) : drawChapterAreas(*state);
    std::fputs(text.c_str(), stdout);
    return 0;
}
// Trailing characters or a value beyond int count as failures too. On any failure the program
// prints which option needed a number and exits at once with status 2.
int readNumber(const char* text, const char* option) {
    int n = 0;
    const std::string s = text;
    const auto parsed = std::from_chars(s.data(), s.data() + s.size(), n);
    if (parsed.ec != std::errc() || parsed.ptr != s.data() + s.size()) {
        std::fprintf(stderr, "vaskelith-sim: %s needs a number\n", option);
        std::exit(2);
    }
    return n;
}

// Plays the game on its own and prints what it played.
int autoplayCommand(HeadlessPlatform::Options platformOptions, AutoplayOptions options) {
    // The platform takes the autoplay seed, so one seed drives both.
    platformOptions.seed = options.seed;
    // Difficulty 2 with seed 7 names the save autoplay-d2-s7.scfg.
    options.saveFile =
        "autoplay-d" + std::to_string(options.difficulty) + "-s" + std::to_string(options.seed) + ".scfg";
    SessionHands hands(platformOptions);
    const AutoplayResult result = autoplay(hands, options);
    for (const std::string& line : result.script) std::printf("%s\n", line.c_str());
    // The script is flushed before the summary goes to stderr, so on one terminal the script comes
    // out first.
    std::fflush(stdout);
    std::fputs(summaryText(result, options).c_str(), stderr);
    // A bare file name is kept among the player's saves.
    deleteLocalFile(platformOptions.userDataDirectory / options.saveFile);
    // The status is 0 only when autoplay won, and 1 when it gave up.
    return result.won ? 0 : 1;
}
}  // namespace

// Reads the options left to right. It then runs exactly one of these: a chapter tool (at once,
// when its option is met), the sound list, autoplay, or a script on a headless session whose
// transcript is printed.
int main(int argc, char** argv) {
    HeadlessPlatform::Options options;
    // A fault in the catalogue of texts stops the program here, naming its line.
    builtInTexts();
    // The working directory follows the run directory, here and again under --run-dir.
    options.runDirectory = programRunDirectory();
    options.workingDirectory = options.runDirectory;
    // Saves and settings go where the game keeps them (XDG_DATA_HOME and
    // XDG_CONFIG_HOME), never into whatever directory the simulator ran in.
    options.userDataDirectory = defaultUserDataDirectory();
    options.userConfigDirectory = defaultUserConfigDirectory();
    bool printState = false;
    std::optional<Language> language;
    bool testArea = false;
    bool autoplaying = false;
    bool listSounds = false;
    AutoplayOptions autoplayOptions;
    const char* scriptPath = nullptr;
    // An option that takes a value matches only when a value follows it. Given last, such as a
    // trailing --seed, it falls to the unknown-option branch and exits with status 2.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            const std::string text = argv[++i];
            // Trailing characters or a value outside the seed's range are refused with status 2.
            const auto parsed = std::from_chars(text.data(), text.data() + text.size(), options.seed);
            if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) {
                std::fprintf(stderr, "vaskelith-sim: --seed needs a whole number from 0 to %u, not \"%s\"\n",
                             std::numeric_limits<unsigned>::max(), text.c_str());
                return 2;
            }
            // autoplayOptions gets the same seed, whichever of --seed and --autoplay comes first.
            autoplayOptions.seed = options.seed;
        } else if (arg == "--autoplay") {
            autoplaying = true;
        } else if (arg == "--difficulty" && i + 1 < argc) {
            // readNumber already exits on a non-number; this check then refuses any number but 1,
            // 2 and 3.
            autoplayOptions.difficulty = readNumber(argv[++i], "--difficulty");
            if (autoplayOptions.difficulty < 1 || autoplayOptions.difficulty > 3) {
                std::fprintf(stderr, "vaskelith-sim: --difficulty is 1, 2 or 3\n");
                return 2;
            }
        } else if (arg == "--until-chapter" && i + 1 < argc) {
            // --until-chapter gets no range check here.
            autoplayOptions.untilChapter = readNumber(argv[++i], "--until-chapter");
        } else if (arg == "--state") {
            printState = true;
        } else if (arg == "--test-area") {
            testArea = true;
        } else if (arg == "--run-dir" && i + 1 < argc) {
            options.runDirectory = argv[++i];
            options.workingDirectory = options.runDirectory;
        } else if (arg == "--config-dir" && i + 1 < argc) {
            // Only the settings move; saves stay in the user data directory.
            options.userConfigDirectory = argv[++i];
        } else if (arg == "--lang" && i + 1 < argc) {
            const std::string lang = argv[++i];
            if (lang != "en" && lang != "zh") {
                std::fprintf(stderr, "vaskelith-sim: --lang is en or zh, not \"%s\"\n", lang.c_str());
                return 2;
            }
            // An explicit --lang wins: startLanguage is still called by value_or below, but its
            // result is then ignored.
            language = lang == "en" ? Language::English : Language::Chinese;
        } else if ((arg == "--dump-chapter" || arg == "--map-chapter" || arg == "--solve-chapter" ||
                    arg == "--check-level") &&
                   i + 1 < argc) {
            // A tool option ends parsing at once, so options after it are never read. The tool
            // takes only its argument, so --lang, --run-dir and the rest have no effect on it.
            return chapterTool(arg, argv[i + 1]);
        } else if (arg == "--help" || arg == "-h") {
            // --help ends parsing, so options given before it do nothing.
            usage(stdout);
            return 0;
        } else if (arg == "--list-sounds") {
            listSounds = true;
        } else if (arg == "--version") {
            std::puts("vaskelith-sim " VASKELITH_VERSION);
            return 0;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            std::fprintf(stderr, "vaskelith-sim: unknown option %s\n", arg.c_str());
            usage(stderr);
            return 2;
        } else {
            // A later script argument replaces an earlier one, so only the last is run.
            scriptPath = argv[i];
        }
    }

    // Read after the options: --config-dir names the settings file.
    options.language = language.value_or(startLanguage(options.userConfigDirectory));
    // A fault in the catalogue of texts stops the program here, naming its line.
    builtInTexts(options.language);

    // The sound list runs after the whole command line is read, so it honours --lang wherever that
    // stands. It also takes precedence over --autoplay and a script.
    if (listSounds) {
        for (const DescribedSound& d : describedSounds(builtInTexts(options.language), builtInContent(options.language)))
            std::printf("%s\t%s\n", d.name.c_str(), d.description.c_str());
        return 0;
    }
    // Autoplay builds its own session through SessionHands, so --state, --test-area and the script
    // argument are not used on this path.
    if (autoplaying) return autoplayCommand(options, autoplayOptions);

    // A script that leaves a dialog loop unanswered still shows what happened.
    HeadlessPlatform* running = nullptr;
    // running is captured by reference, so the callback sees the platform once it is set below.
    // Until then it prints no transcript and only flushes stdout.
    options.onStall = [&running](const std::string&) {
        if (running != nullptr) std::fputs(running->transcriptText().c_str(), stdout);
        std::fflush(stdout);
    };
    HeadlessSession session(options);
    HeadlessPlatform& platform = session.platform;
    Game& game = session.game;
    running = &platform;
    // The test area replaces the start screen before any script line runs.
    if (testArea) startTestArea(game);

    std::ifstream file;
    std::istream* script = &std::cin;
    // With no script argument, or with "-", the script is read from standard input.
    if (scriptPath != nullptr && std::strcmp(scriptPath, "-") != 0) {
        file.open(scriptPath);
        if (!file) {
            std::fprintf(stderr, "vaskelith-sim: cannot open %s\n", scriptPath);
            return 2;
        }
        script = &file;
    }
    // The transcript is printed even when the script failed, so a faulty script still shows what
    // happened up to the fault.
    const auto error = runScript(platform, *script);
    std::fputs(platform.transcriptText().c_str(), stdout);
    if (printState) std::printf("%s\n", stateToJson(game.s, game.prefs).c_str());
    // The fault is reported on stderr as path:line: message, with <stdin> only when no script
    // argument was given, and the status is 1.
    if (error) {
        std::fprintf(stderr, "vaskelith-sim: %s:%d: %s\n", scriptPath ? scriptPath : "<stdin>", error->line,
                     error->message.c_str());
        return 1;
    }
    return 0;
}
