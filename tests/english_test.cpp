// The game in English: the language chosen by the settings file or the
// system's locale, a new game told in English, and the recorded walkthroughs
// played in English exactly as in Chinese.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "chapters/level_loader.h"
#include "chapters/level_names.h"
#include "platform/files.h"
#include "saving/settings.h"
#include "tests/harness.h"
#include "types/type_tables.h"
#include "world/utf8.h"

using namespace vaskelith;
using namespace vaskelith::testing;
namespace fs = std::filesystem;

namespace {

// Sets the three locale variables for one test and puts them back after it.
class LocaleVariables {
public:
    LocaleVariables(const char* all, const char* messages, const char* lang) {
        for (int i = 0; i < 3; ++i) {
            const char* was = std::getenv(kNames[i]);
            saved_[i] = was ? std::optional<std::string>(was) : std::nullopt;
        }
        set(kNames[0], all);
        set(kNames[1], messages);
        set(kNames[2], lang);
    }
    ~LocaleVariables() {
        for (int i = 0; i < 3; ++i) set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
    static void set(const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3];
};

std::string settingsText(const fs::path& dir) { return readWholeFile(dir / "settings.ini").value_or(""); }

}  // namespace

TEST(Language, TheLocaleChoosesWhenTheSettingsDoNot) {
    constexpr Language zh = Language::Chinese;
    constexpr Language en = Language::English;
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        Language language;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, zh},
        {nullptr, nullptr, "en_US.UTF-8", en},
        {nullptr, nullptr, "en", en},
        {nullptr, nullptr, "C", zh},
        {nullptr, nullptr, "C.UTF-8", zh},
        {nullptr, nullptr, "POSIX", zh},
        {nullptr, nullptr, "zh_CN.UTF-8", zh},
        {nullptr, nullptr, "de_DE.UTF-8", zh},
        {"", "", "en_GB.UTF-8", en},                  // an empty variable is passed over
        {"C", nullptr, "en_US.UTF-8", zh},            // LC_ALL first
        {nullptr, "en_US.UTF-8", "zh_CN.UTF-8", en},  // then LC_MESSAGES
        {"zh_CN.UTF-8", "en_US.UTF-8", "en_US.UTF-8", zh},
    };
    for (const Case& c : cases) {
        const std::string where =
            std::string(c.all ? c.all : "-") + " " + (c.messages ? c.messages : "-") + " " + (c.lang ? c.lang : "-");
        EXPECT_EQ(localeLanguage(c.all, c.messages, c.lang), c.language) << where;
        const LocaleVariables locale(c.all, c.messages, c.lang);
        EXPECT_EQ(startLanguage({}), c.language) << where;
    }
}

TEST(Language, TheSettingsFileWinsOverTheLocale) {
    const fs::path dir = scratchDirectory("language-setting");
    struct Case {
        const char* line;
        const char* lang;
        Language language;
    };
    const Case cases[] = {
        {"language=en\n", "C", Language::English},
        {"language=zh\n", "en_US.UTF-8", Language::Chinese},
        {"language=fr\n", "en_US.UTF-8", Language::English},  // not a language of the game: the locale's
        {"music=off\n", "en_US.UTF-8", Language::English},
    };
    for (const Case& c : cases) {
        std::ofstream(dir / "settings.ini") << c.line;
        const LocaleVariables locale(nullptr, nullptr, c.lang);
        EXPECT_EQ(startLanguage(dir), c.language) << c.line << c.lang;
    }
    fs::remove_all(dir);
}

// Settings > Language chooses the other language for the next start; the
// running game stays in its own, and the rest of the file is kept.
TEST(Language, TheMenuChoosesTheLanguageOfTheNextStart) {
    const fs::path dir = scratchDirectory("language-menu");
    std::ofstream(dir / "settings.ini") << "save-password=secret\n";
    const LocaleVariables locale(nullptr, nullptr, "C");
    {
        Harness h(configIn(dir));
        h.menu(MenuItem::Language);
        EXPECT_EQ(h.messageLine(), "语言：英语，下次启动时生效");
        EXPECT_EQ(startLanguage(dir), Language::English);
        EXPECT_EQ(h.platform.texts()[Text::Cancelled], builtInTexts(Language::Chinese)[Text::Cancelled]);
        h.menu(MenuItem::Language);
        EXPECT_EQ(h.messageLine(), "语言：中文，下次启动时生效");
        EXPECT_EQ(startLanguage(dir), Language::Chinese);
        h.menu(MenuItem::Language);
    }
    EXPECT_NE(settingsText(dir).find("save-password=secret\n"), std::string::npos) << settingsText(dir);
    EXPECT_NE(settingsText(dir).find("language=en\n"), std::string::npos) << settingsText(dir);

    HeadlessPlatform::Options options = configIn(dir);
    options.language = startLanguage(dir);
    Harness english(options);
    english.menu(MenuItem::Language);
    EXPECT_EQ(english.messageLine(), "Language: Chinese, from the next start");
    EXPECT_EQ(startLanguage(dir), Language::Chinese);
    fs::remove_all(dir);
}

// A new game in English: the menu addressed by its id, the story, the first
// area and a look in English; only the typed name is Chinese.
TEST(EnglishGame, ANewGameIsToldInEnglish) {
    HeadlessPlatform::Options options;
    options.language = Language::English;
    Harness h(options);
    h.script("answer 3\nanswer ok\nanswer 王五\nmenu NewGame\nwait 600\nkey Space\nwait 600\nchar z\n");

    const std::optional<ChapterLoad> load = loadChapter(1, builtInContent(Language::Chinese));
    ASSERT_TRUE(load && std::holds_alternative<ChapterData>(*load));
    const ChapterData& chapter = std::get<ChapterData>(*load);
    const std::optional<LevelNamesLoad> names = loadLevelNames(1, chapter);
    ASSERT_TRUE(names && std::holds_alternative<LevelNames>(*names));
    const std::string& first = englishName(std::get<LevelNames>(*names), chapter.areas[0].name);
    EXPECT_NE(first, chapter.areas[0].name);
    EXPECT_EQ(h.s.currentArea.name, first);

    const std::string story = storyFor(builtInContent(Language::English).chapters[1], "王五");
    bool storyTold = false;
    bool areaNamed = false;
    for (std::string line : h.platform.transcript()) {
        if (line.find(story.substr(0, 40)) != std::string::npos) storyTold = true;
        if (line.find(first) != std::string::npos) areaNamed = true;
        for (auto at = line.find("王五"); at != std::string::npos; at = line.find("王五")) line.erase(at, 6);
        EXPECT_FALSE(holdsChinese(line)) << line;
    }
    EXPECT_TRUE(storyTold);
    EXPECT_TRUE(areaNamed);
    EXPECT_EQ(h.s.currentChapter, 1);
}

namespace {
struct Replay {
    std::vector<std::string> transcript;
    int gameCompleted = 0;
    int currentChapter = 0;
};

Replay replay(const fs::path& script, Language language, const std::string& kind) {
    std::ifstream in(script);
    std::string first;
    std::getline(in, first);
    const fs::path dir = scratchDirectory(kind);
    HeadlessPlatform::Options options = configIn(dir);
    options.seed = static_cast<unsigned>(std::stoul(first.substr(first.find_last_of(' ') + 1)));
    options.language = language;
    Harness h(options);
    std::stringstream rest;
    rest << in.rdbuf();
    h.script(rest.str());
    Replay r{h.platform.transcript(), h.s.gameCompleted, h.s.currentChapter};
    fs::remove_all(dir);
    return r;
}

// "TIME KIND": what happened when, whatever the words.
std::string timeAndKind(const std::string& line) { return line.substr(0, line.find(' ', line.find(' ') + 1)); }

// A screen reader runs "north 3,east 5" or "note:the" together: English
// wants a blank after every comma, semicolon and colon inside a line, and
// none doubled or at the end (where texts were joined with a separator
// after the last one). "" when the line's words are spaced right.
std::string blankFault(const std::string& line) {
    const std::string::size_type kindEnd = line.find(' ', line.find(' ') + 1);
    if (kindEnd == std::string::npos) return "";
    const std::string text = line.substr(kindEnd + 1);
    if (!text.empty() && text.back() == ' ') return "a blank at the end";
    if (text.find("  ") != std::string::npos) return "two blanks in a row";
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if ((text[i] == ',' || text[i] == ';' || text[i] == ':') && std::isalnum(static_cast<unsigned char>(text[i + 1])))
            return std::string("no blank after '") + text[i] + "'";
    return "";
}

class EnglishWalkthrough : public ::testing::TestWithParam<const char*> {};
}  // namespace

// The automatic player's scripts, recorded in Chinese, are won in English:
// every line of the transcript comes at the same time and of the same kind
// as in Chinese, none holds Chinese but the player's name, and none runs
// words together.
TEST_P(EnglishWalkthrough, WinsAsInChinese) {
    const fs::path script = fs::path(VASKELITH_SOURCE_DIR) / "tests/walkthroughs" / GetParam();
    const Replay zh = replay(script, Language::Chinese, "walk-zh");
    const Replay en = replay(script, Language::English, "walk-en");
    ASSERT_EQ(en.transcript.size(), zh.transcript.size());
    for (std::size_t i = 0; i < en.transcript.size(); ++i) {
        ASSERT_EQ(timeAndKind(en.transcript[i]), timeAndKind(zh.transcript[i]))
            << "line " << i + 1 << ": " << en.transcript[i] << " | " << zh.transcript[i];
        std::string line = en.transcript[i];
        for (auto at = line.find("林峰"); at != std::string::npos; at = line.find("林峰")) line.replace(at, 6, "Lin");
        EXPECT_FALSE(holdsChinese(line)) << "line " << i + 1 << ": " << en.transcript[i];
        EXPECT_EQ(blankFault(line), "") << "line " << i + 1 << ": " << en.transcript[i];
    }
    const std::string ending = builtInTexts(Language::English).format(Text::GameOverText, {{"name", "林峰"}});
    int endings = 0;
    for (const std::string& line : en.transcript) endings += line.find(ending) != std::string::npos;
    EXPECT_EQ(endings, 2) << "the ending, then once more from the save loaded back";
    EXPECT_EQ(en.currentChapter, zh.currentChapter);
    EXPECT_EQ(en.gameCompleted, zh.gameCompleted);
}

INSTANTIATE_TEST_SUITE_P(Recorded, EnglishWalkthrough,
                         ::testing::Values("difficulty1.script", "difficulty2.script", "difficulty3.script"));
