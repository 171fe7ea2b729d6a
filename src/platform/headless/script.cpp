/*
 * Turns the simulator's script into player actions on a HeadlessPlatform. runScriptLine trims a
 * line, skips it when it is blank or starts with #, and splits off the first word as the command.
 * It passes the trimmed rest to the matching platform call, or returns an error text instead of
 * acting. runScript feeds each line of a stream to runScriptLine in order and stops at the first
 * error.
 */
#include "platform/headless/script.h"

#include <charconv>

#include "commands/menu_table.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"

namespace vaskelith {

namespace {
std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Decodes the first UTF-8 character of text; nothing when text is not one
// whole character.
std::optional<char32_t> singleCharacter(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte gives the length: below 0x80 one byte, 110xxxxx two, 1110xxxx three, 11110xxx
    // four. Any other lead byte gives 0 and is refused. Text whose size differs from that length
    // is refused too, so "ab" gives nothing.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || text.size() != length) return std::nullopt;
    char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    // Each further byte adds its low six bits. For "é", the bytes C3 A9 give 0xC3 & 0x1F = 3, then
    // (3 << 6) | 0x29 = 0xE9.
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return c;
}
}  // namespace

std::optional<std::string> runScriptLine(HeadlessPlatform& platform, const std::string& rawLine) {
    const std::string line = trim(rawLine);
    if (line.empty() || line[0] == '#') return std::nullopt;
    // Only a space separates the command. With no space, substr takes the whole line as the
    // command and the argument stays empty.
    const auto space = line.find(' ');
    const std::string command = line.substr(0, space);
    // The argument keeps inner blanks: a typed name may contain them.
    const std::string argument = space == std::string::npos ? "" : trim(line.substr(space + 1));

    if (command == "key") {
        std::string name = argument;
        int modifiers = kNoModifier;
        // This test must come before the plain Ctrl+ one, or "Ctrl+Shift+Up" would keep "Shift+Up"
        // as the name. Both orders are 11 characters long, so one substr(11) strips either.
        if (startsWith(name, "Ctrl+Shift+") || startsWith(name, "Shift+Ctrl+")) {
            modifiers = kOtherModifiers;
            name = name.substr(11);
        } else if (startsWith(name, "Alt+")) {
            modifiers = kOtherModifiers;
            name = name.substr(4);
        } else if (startsWith(name, "Ctrl+")) {
            modifiers = kCtrl;
            name = name.substr(5);
        } else if (startsWith(name, "Shift+")) {
            modifiers = kShift;
            name = name.substr(6);
        }
        const std::optional<int> code = keyCodeNamed(name);
        if (!code)
            return "unknown key \"" + argument +
                   "\" (Up Down Left Right Space Enter Delete PageUp PageDown Home End F1..F12, after Ctrl+ or Shift+)";
        platform.pressKey(*code, modifiers);
        return std::nullopt;
    }
    if (command == "char") {
        const std::optional<char32_t> c = singleCharacter(argument);
        if (!c) return "char needs exactly one character";
        platform.typeCharacter(*c);
        return std::nullopt;
    }
    if (command == "menu") {
        // An id, or a caption of the game's language; a script recorded in
        // the other language replays too.
        const MenuEntry* entry = findMenuEntry(platform.texts(), argument);
        // The game's language is tried first. Each built-in catalogue is then searched only while
        // no entry has been found, so a caption recorded in either language still resolves.
        for (const Language other : {Language::Chinese, Language::English})
            if (entry == nullptr) entry = findMenuEntry(builtInTexts(other), argument);
        if (entry == nullptr) return "unknown menu item \"" + argument + "\"";
        platform.chooseMenu(entry->item);
        return std::nullopt;
    }
    if (command == "answer") {
        platform.queueAnswer(argument);
        return std::nullopt;
    }
    if (command == "wait") {
        int ms = 0;
        const auto result = std::from_chars(argument.data(), argument.data() + argument.size(), ms);
        // The number must use up the whole argument, so "250ms" and "" fail. Out-of-range values
        // also fail, and "-5" parses but is refused by ms < 0.
        if (result.ec != std::errc() || result.ptr != argument.data() + argument.size() || ms < 0)
            return "wait needs a number of milliseconds";
        platform.advance(ms);
        return std::nullopt;
    }
    if (command == "close") {
        // A bare close is the main window's close box, not a close of whichever window is open.
        if (argument.empty())
            platform.requestClose();
        else if (argument == "info")
            platform.closeInfoWindow();
        else if (argument == "soundtest")
            platform.closeSoundTestWindow();
        else
            return "close takes nothing, info or soundtest";
        return std::nullopt;
    }
    return "unknown command \"" + command + "\" (key, char, menu, answer, wait, close)";
}

std::optional<ScriptError> runScript(HeadlessPlatform& platform, std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Blank and comment lines are counted too, so the number in a ScriptError matches the line
        // in the file.
        ++number;
        if (std::optional<std::string> error = runScriptLine(platform, line)) return ScriptError{number, *error};
    }
    return std::nullopt;
}

}  // namespace vaskelith
