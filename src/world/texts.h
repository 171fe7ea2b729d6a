#pragma once
// Every text the player reads or hears, from one catalogue per language
// (data/text/LANG.txt, built into the program). Code names a text by its
// key (text_keys.h), so a misspelt key does not compile; a text's
// placeholders are named ({name}, {n}), so a translation may reorder them.
// The catalogue is content: parsed once, strictly, and then only read.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "world/text_keys.h"

namespace vaskelith {

#define VASKELITH_TEXT_ENUM(key, placeholders) key,
enum class Text { VASKELITH_TEXTS(VASKELITH_TEXT_ENUM) };
#undef VASKELITH_TEXT_ENUM

// The languages the program carries a catalogue of.
enum class Language { Chinese, English };

// A placeholder's name and what takes its place.
using TextArg = std::pair<std::string_view, std::string_view>;

class Texts {
public:
    // The text as the catalogue has it, for a key without placeholders.
    const std::string& operator[](Text key) const;
    // The text with every placeholder filled. An argument the key does not
    // declare, or a declared one left out, is a programming error and aborts.
    std::string format(Text key, std::initializer_list<TextArg> args) const;

private:
    friend std::variant<Texts, std::string> parseTexts(std::string_view fileName, std::string_view content);
    std::vector<std::string> texts_;
};

// The key as the catalogue file spells it, and the placeholders it declares
// (comma-separated, "" for none).
std::string_view textKeyName(Text key);
std::string_view textPlaceholders(Text key);
int textKeyCount();

// Parses a catalogue file: "Key=text" lines, "#" comments and blank lines.
// A missing, repeated or unknown key, an empty text, a bad escape or a
// placeholder other than the key's own is a fault "FILE:LINE: what".
std::variant<Texts, std::string> parseTexts(std::string_view fileName, std::string_view content);

// The catalogue file of a language, as the data directory names it.
std::string textFileName(Language language);

// The built-in catalogue of a language, parsed on first use. A fault in it
// is a fault of the build: the program says which line and stops.
const Texts& builtInTexts(Language language = Language::Chinese);

}  // namespace vaskelith
