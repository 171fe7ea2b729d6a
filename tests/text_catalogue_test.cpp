// The catalogue of the player's texts: read strictly, filled by name, and
// the only place in the code where the player's words are written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "world/embedded_data.h"
#include "world/texts.h"
#include "world/utf8.h"

using namespace vaskelith;

namespace {

constexpr Language kLanguages[] = {Language::Chinese, Language::English};

// Fetches the catalogue built into the program for a language, Chinese by default. Calling
// `value()` throws if no file of that name is embedded, so a missing catalogue ends the test with
// an exception rather than a failed expectation.
std::string builtInFile(Language language = Language::Chinese) {
    return std::string(embeddedFile(textFileName(language)).value());
}


// Each key of a catalogue file with its raw text.
std::map<std::string, std::string> rawTexts(const std::string& file) {
    std::map<std::string, std::string> texts;
    std::istringstream lines(file);
    // Blank lines and lines starting with '#' are skipped, and the key is everything before the
    // first '='. The text is taken raw, with escapes left in. A later line with the same key
    // overwrites the earlier one in the map, so duplicates shrink the map rather than showing up
    // twice.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') texts[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    return texts;
}

// The placeholders a raw text uses, each once.
std::set<std::string> placeholdersIn(const std::string& text) {
    std::set<std::string> names;
    // Each '{' starts a name that runs to the next '}'. The set folds repeats, so "{hp}/{hp}"
    // gives just {"hp"}. Escapes are not read here, so this only serves to compare two raw texts
    // with each other.
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        names.insert(text.substr(open + 1, text.find('}', open) - open - 1));
    return names;
}

// The number of the line that defines key, 1-based.
int lineOf(const std::string& text, const std::string& key) {
    // Searching for the newline before the key and the '=' after it keeps "Cancelled" from
    // matching a longer key that starts with it. A key on the very first line is never found and
    // gives 0, which the callers' ASSERT_GT would reject.
    const auto at = text.find("\n" + key + "=");
    if (at == std::string::npos) return 0;
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at) + 1, '\n')) + 1;
}

// The file with the line of key replaced by line ("" removes it).
std::string withLine(std::string text, const std::string& key, const std::string& line) {
    // The key must be in the text. `start` is just past the preceding newline and `end` is the key
    // line's own newline.
    const auto start = text.find("\n" + key + "=") + 1;
    const auto end = text.find('\n', start);
    // Replacing end - start + 1 characters drops the newline as well. So "" takes the whole line
    // out, and a new line gets its newline back.
    return text.replace(start, end - start + 1, line.empty() ? "" : line + "\n");
}

// For a file ending in a newline this is its line count, so lineCount + 1 is the number an
// appended line gets.
int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The name "zh.txt" only labels error messages. On a parse error the message is recorded as a
// failure, and then `std::get<Texts>` throws on the error alternative, which ends the test.
Texts parsed(const std::string& text) {
    auto result = parseTexts("zh.txt", text);
    if (auto* error = std::get_if<std::string>(&result)) ADD_FAILURE() << *error;
    return std::get<Texts>(std::move(result));
}

}  // namespace

// Parsing proves every key is present and none repeats. Counting the defining lines, by the same
// rule `rawTexts` uses, then proves the file holds no line beyond those keys.
TEST(TextCatalogue, EveryBuiltInCatalogueHasEveryKeyOnce) {
    for (Language language : kLanguages) {
        const std::string file = builtInFile(language);
        auto result = parseTexts(textFileName(language), file);
        ASSERT_TRUE(std::holds_alternative<Texts>(result)) << std::get<std::string>(result);
        int defined = 0;
        std::istringstream lines(file);
        for (std::string line; std::getline(lines, line);) defined += !line.empty() && line[0] != '#';
        EXPECT_EQ(defined, textKeyCount()) << textFileName(language);
    }
}

// A translation says every text the Chinese says, with the same
// placeholders, and none of it is left in Chinese (the player's own name
// comes in through a placeholder).
TEST(TextCatalogue, TheEnglishCatalogueMatchesTheChineseKeyByKey) {
    const std::map<std::string, std::string> chinese = rawTexts(builtInFile(Language::Chinese));
    const std::map<std::string, std::string> english = rawTexts(builtInFile(Language::English));
    // Duplicate keys collapse in the map, so a short map here shows either a repeated or a missing
    // key.
    ASSERT_EQ(chinese.size(), static_cast<std::size_t>(textKeyCount()));
    for (const auto& [key, text] : chinese) {
        const auto found = english.find(key);
        if (found == english.end()) {
            ADD_FAILURE() << "en.txt lacks " << key;
            continue;
        }
        EXPECT_FALSE(found->second.empty()) << key;
        // Sets are compared rather than sequences, because a translation may reorder or repeat its
        // placeholders.
        EXPECT_EQ(placeholdersIn(found->second), placeholdersIn(text)) << key << ": " << found->second;
        EXPECT_FALSE(holdsChinese(found->second)) << key << " is still Chinese: " << found->second;
    }
    // The loop above finds keys the English lacks; this one finds extra keys the Chinese lacks.
    for (const auto& entry : english) EXPECT_TRUE(chinese.contains(entry.first)) << "zh.txt lacks " << entry.first;
    // The built-in English is the one the program hands out.
    EXPECT_EQ(builtInTexts(Language::English)[Text::Cancelled], english.at("Cancelled"));
    EXPECT_EQ(builtInTexts(Language::Chinese)[Text::Cancelled], chinese.at("Cancelled"));
}

TEST(TextCatalogue, RefusesEachFaultNamingItsLine) {
    const std::string file = builtInFile();
    const int cancelled = lineOf(file, "Cancelled");
    const int saved = lineOf(file, "GameSaved");
    // The line number any case that appends to the file expects in its message.
    const int end = lineCount(file) + 1;
    ASSERT_GT(cancelled, 0);
    ASSERT_GT(saved, 0);
    struct Case {
        const char* what;
        std::string text;
        std::string says;
    };
    // Each case edits the real catalogue, so the expected line numbers follow the file as it
    // changes. "key missing" names no line because that fault only shows once the whole file has
    // been read. The GameSaved cases need the built-in text to use {name}.
    const Case cases[] = {
        {"unknown key", file + "Nonsense=无\n", "zh.txt:" + std::to_string(end) + ": unknown key \"Nonsense\""},
        {"key twice", file + "Cancelled=已取消\n",
         "zh.txt:" + std::to_string(end) + ": key \"Cancelled\" again (first on line " + std::to_string(cancelled) +
             ")"},
        {"key missing", withLine(file, "Cancelled", ""), "zh.txt: no text for Cancelled"},
        {"no equals sign", withLine(file, "Cancelled", "Cancelled 已取消"),
         "zh.txt:" + std::to_string(cancelled) + ": expected \"Key=text\""},
        {"empty text", withLine(file, "Cancelled", "Cancelled="),
         "zh.txt:" + std::to_string(cancelled) + ": the text of \"Cancelled\" is empty"},
        {"trailing blank", withLine(file, "Cancelled", "Cancelled=已取消 "),
         "zh.txt:" + std::to_string(cancelled) + ": the text of \"Cancelled\" ends in a blank"},
        {"unknown escape", withLine(file, "Cancelled", "Cancelled=已取消\\t"),
         "zh.txt:" + std::to_string(cancelled) + ": unknown escape \"\\t\""},
        {"placeholder the key lacks", withLine(file, "Cancelled", "Cancelled=已取消{name}"),
         "zh.txt:" + std::to_string(cancelled) + ": \"Cancelled\" has no placeholder {name}"},
        {"placeholder left out", withLine(file, "GameSaved", "GameSaved=游戏已保存"),
         "zh.txt:" + std::to_string(saved) + ": \"GameSaved\" lacks its placeholder {name}"},
        {"misspelt placeholder", withLine(file, "GameSaved", "GameSaved=游戏已保存：{Name}"),
         "zh.txt:" + std::to_string(saved) + ": \"{Name}\" is not a placeholder"},
        {"open brace", withLine(file, "GameSaved", "GameSaved=游戏已保存：{name"),
         "zh.txt:" + std::to_string(saved) + ": a \"{\" without its \"}\""},
    };
    for (const Case& c : cases) {
        const auto result = parseTexts("zh.txt", c.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.what << ": accepted";
        // rfind at position 0 is a prefix test, so a message may carry more after the expected
        // words.
        EXPECT_EQ(std::get<std::string>(result).rfind(c.says, 0), 0u)
            << c.what << ": " << std::get<std::string>(result) << "\nexpected: " << c.says;
    }
}

TEST(TextCatalogue, EscapesAndPlaceholdersAreFilledByName) {
    // A translation may put the placeholders in another order.
    std::string file = withLine(builtInFile(), "NameTooLong", "NameTooLong={letters} letters\\nor {chars} characters");
    // In the file this reads {max}\\{hp}, an escaped backslash, which becomes a single backslash
    // between the two numbers.
    file = withLine(file, "HitPointsLeft", "HitPointsLeft={max}\\\\{hp}");
    // A literal trailing blank is refused (see "trailing blank" above), so \s is the way to end a
    // text in a space.
    file = withLine(file, "Cancelled", "Cancelled=cancelled:\\s");
    const Texts texts = parsed(file);
    // The values are passed in the opposite order to their use in the text, so a positional fill
    // would give "12 letters".
    EXPECT_EQ(texts.format(Text::NameTooLong, {{"chars", "12"}, {"letters", "36"}}), "36 letters\nor 12 characters");
    EXPECT_EQ(texts.format(Text::HitPointsLeft, {{"hp", "40"}, {"max", "100"}}), "100\\40");
    EXPECT_EQ(texts[Text::Cancelled], "cancelled: ");
    // A value holding braces is put in as it is, not read as a placeholder.
    EXPECT_EQ(texts.format(Text::GameSaved, {{"name", "{name}"}}), "游戏已保存：{name}");
}

// Every text the player reads or hears comes from the catalogue: no string
// literal in src/ holds a Chinese character (comments may).
TEST(TextCatalogue, NoChineseTextInTheCode) {
    int files = 0;
    std::vector<std::string> found;
    // VASKELITH_SOURCE_DIR is the source tree's root; every .cpp and .h file below src is scanned.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(VASKELITH_SOURCE_DIR) + "/src")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int line = 1;
        for (std::size_t i = 0; i < code.size(); ++i) {
            const char c = code[i];
            if (c == '\n') ++line;
            if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
                while (i < code.size() && code[i] != '\n') ++i;
                --i;
            } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
                const auto close = code.find("*/", i + 2);
                // Newlines inside a block comment are jumped over, so they are counted here
                // instead.
                line += static_cast<int>(
                    std::count(code.begin() + static_cast<long>(i), code.begin() + static_cast<long>(close), '\n'));
                i = close + 1;
            } else if (c == '"' || c == '\'') {
                std::string literal;
                std::size_t j = i + 1;
                // A literal ends at its own quote or at the end of the line.
                for (; j < code.size() && code[j] != c && code[j] != '\n'; ++j) {
                    // A backslash is copied together with the next character, so \" does not end
                    // the literal.
                    if (code[j] == '\\') literal += code[j++];
                    literal += code[j];
                }
                if (holdsChinese(literal))
                    found.push_back(entry.path().lexically_relative(VASKELITH_SOURCE_DIR).string() + ":" +
                                    std::to_string(line) + ": " + literal);
                // Leaves `i` on the closing quote, which ++i then passes.
                i = j;
            }
        }
    }
    // Guards against a wrong source path, where finding no files would let the check pass with
    // nothing scanned.
    EXPECT_GT(files, 100);
    for (const std::string& f : found) ADD_FAILURE() << f << "\n  (a text for the player belongs in data/text)";
}
