/*
 * Reads the program's arguments into a CommandLine in one pass and builds the texts printed for
 * --help and --version. Options that take values consume the words after them, words with one dash
 * are passed over for Qt, and the first unknown word stops the parse with an error.
 */
#include "app/command_line.h"

#include "build_info.h"

namespace vaskelith {

// Later copies of the same option overwrite earlier ones, and values are taken verbatim, so
// "--test-message --help" shows the text "--help".
std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, std::string& error) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--test-area") {
            line.developer.testArea = true;
        } else if (arg == "--test-message" || arg == "--test-info") {
            // The values must all follow the option: with argc 3 and --test-info at i 1, 1 + 2 >=
            // 3 fails, since only one word follows.
            const int values = arg == "--test-message" ? 1 : 2;
            if (i + values >= argc) {
                error = arg + (values == 1 ? " needs a TEXT" : " needs a TITLE and a TEXT");
                return std::nullopt;
            }
            if (values == 1) {
                line.developer.testMessage = argv[++i];
            } else {
                line.developer.testInfoTitle = argv[++i];
                line.developer.testInfoText = argv[++i];
            }
        } else if (arg.size() > 1 && arg[0] == '-' && arg[1] != '-') {
            // Qt's own option; the word after it may be its value.
            if (i + 1 < argc && argv[i + 1][0] != '-') ++i;
        } else {
            // A word starting with "--" is reported as an option, anything else (a lone "-" too)
            // as an argument.
            error = (arg.rfind("--", 0) == 0 ? "unknown option " : "unexpected argument ") + arg + " (try --help)";
            return std::nullopt;
        }
    }
    return line;
}

// The run directory is appended last, so a silent game points straight to the folder to check.
std::string usageText(const std::filesystem::path& runDirectory) {
    return "usage: vaskelith [--help] [--version]\n"
           "  Starts the game in its window. Vaskelith is heard, not seen: start a\n"
           "  screen reader (Orca) first; every text the game says is spoken from\n"
           "  the list box of the main window.\n"
           "  --help        shows this text\n"
           "  --version     shows the game's version\n"
           "Developer options:\n"
           "  --test-area                starts in a small built-in area\n"
           "  --test-message TEXT        F12 shows TEXT on the message line\n"
           "  --test-info TITLE TEXT     F11 opens the info window with TITLE and TEXT\n"
           "Options with one dash are Qt's own (-platform offscreen, -style fusion).\n"
           "The keys are in readme.txt (Help menu) and in the manual page vaskelith(6).\n"
           "Sounds, music and help texts are read from " +
           runDirectory.string() + "\n";
}

// VASKELITH_VERSION must expand to a string literal for this concatenation to compile.
std::string versionText() { return "vaskelith " VASKELITH_VERSION "\n"; }

}  // namespace vaskelith
