#pragma once
// The game's command line, read before Qt starts so that --help and
// --version answer without a display. Arguments with one dash are Qt's own
// (-platform offscreen, -style fusion) and are left to QApplication.

#include <filesystem>
#include <optional>
#include <string>

#include "app/developer_options.h"

namespace vaskelith {

struct CommandLine {
    bool help = false;
    bool version = false;
    DeveloperOptions developer;
};

// Reads the command line; on a mistake returns nothing and says why.
std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, std::string& error);

// What --help prints; it names where the sounds, music and help texts are
// read from, the first thing to look at when the game is silent.
std::string usageText(const std::filesystem::path& runDirectory);
// What --version prints.
std::string versionText();

}  // namespace vaskelith
