// The instructions name every key the menus show beside their items, with
// the item, and every key of the key table with what it does, in the
// player's help text of every language and in README.md alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/key_map.h"
#include "commands/menu_table.h"
#include "platform/files.h"
#include "world/embedded_data.h"
#include "world/texts.h"

using namespace vaskelith;

namespace {
// The player's help text in a language, and how it joins a key to what it
// does.
struct HelpText {
    Language language;
    const char* file;
    const char* colon;
};
constexpr HelpText kHelpTexts[] = {
    {Language::Chinese, "help/readme.txt", "："},
    {Language::English, "help/en/readme.txt", ": "},
};
}  // namespace

TEST(HelpTexts, NameEveryMenuItemOfAKeyAndItsKey) {
    const std::optional<std::string> readme = readWholeFile(std::string(VASKELITH_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(readme.has_value());
    for (const HelpText& h : kHelpTexts) {
        const std::optional<std::string_view> help = embeddedFile(h.file);
        ASSERT_TRUE(help.has_value()) << h.file;
        int items = 0;
        for (const MenuEntry& entry : menuEntries()) {
            if (entry.keyHint == nullptr) continue;
            ++items;
            const std::string caption = plainCaption(builtInTexts(h.language), entry.item);
            EXPECT_EQ(caption.find('&'), std::string::npos) << caption;
            std::vector<std::pair<std::string, std::string>> texts{{h.file, std::string(*help)}};
            // README.md's key table is in Chinese.
            if (h.language == Language::Chinese) texts.emplace_back("README.md", *readme);
            for (const auto& [name, text] : texts) {
                EXPECT_NE(text.find(caption), std::string::npos) << name << " lacks " << caption;
                EXPECT_NE(text.find(entry.keyHint), std::string::npos) << name << " lacks " << entry.keyHint;
            }
        }
        EXPECT_GT(items, 0);
    }
}

namespace {
// The first cells of the rows of README.md's table under "## Keys".
std::vector<std::string> readmeKeyColumn(const std::string& readme) {
    std::vector<std::string> keys;
    std::istringstream lines(readme.substr(readme.find("\n## Keys\n")));
    std::string line;
    std::getline(lines, line);
    bool inTable = false;
    while (std::getline(lines, line)) {
        if (line.rfind("|", 0) != 0) {
            if (inTable) break;
            continue;
        }
        inTable = true;
        if (line.rfind("|---", 0) == 0) continue;
        const std::string cell = line.substr(2, line.find(" |", 2) - 2);
        if (cell != "Key") keys.push_back(cell);
    }
    return keys;
}
}  // namespace

// Every key of the key table has its help line, and the help texts list
// each line: readme.txt of each language as its catalogue says it
// ("  KEYS：WHAT", "  KEYS: WHAT"), README.md
// with the keys as its table names them, in the same order.
TEST(HelpTexts, ListEveryKeyOfTheKeyTable) {
    std::set<KeyHelp> used;
    for (const KeyAction& a : keyActions()) used.insert(a.help);
    for (const CharacterAction& a : characterActions()) used.insert(a.help);
    std::set<KeyHelp> listed;
    for (const KeyHelpLine& line : keyHelpLines()) EXPECT_TRUE(listed.insert(line.help).second) << line.id << " twice";
    EXPECT_EQ(used, listed) << "a help line without a key, or a key without a help line";

    for (const HelpText& h : kHelpTexts) {
        const Texts& texts = builtInTexts(h.language);
        const std::string help(*embeddedFile(h.file));
        std::set<std::string> helpLines;
        std::istringstream lines(help);
        for (std::string line; std::getline(lines, line);)
            helpLines.insert(line.substr(std::min(line.find_first_not_of(' '), line.size())));
        for (const KeyHelpLine& line : keyHelpLines()) {
            const std::string said = texts[line.keysText] + h.colon + texts[line.description];
            EXPECT_TRUE(helpLines.contains(said)) << h.file << " lacks the line \"" << said << "\"";
        }
    }
    std::vector<std::string> tableKeys;
    for (const KeyHelpLine& line : keyHelpLines()) tableKeys.push_back(line.keys);
    const std::optional<std::string> readme = readWholeFile(std::string(VASKELITH_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(readme.has_value());
    EXPECT_EQ(readmeKeyColumn(*readme), tableKeys);
}

// The player reads and the simulator's scripts name a menu item by its
// caption without the accelerator, in either way a language marks it.
TEST(HelpTexts, MenuCaptionsAreReadWithoutTheirAccelerator) {
    const struct {
        Language language;
        MenuItem item;
        const char* plain;
    } cases[] = {
        {Language::Chinese, MenuItem::ExitGame, "退出游戏"},
        {Language::Chinese, MenuItem::TestGame, "测试游戏"},
        {Language::English, MenuItem::ExitGame, "Exit game"},
        {Language::English, MenuItem::SaveGameAs, "Save game as"},
        {Language::English, MenuItem::MusicVolumeDown, "Music volume down"},
        {Language::English, MenuItem::TestGame, "Test game"},
    };
    for (const auto& c : cases) {
        const Texts& texts = builtInTexts(c.language);
        EXPECT_EQ(plainCaption(texts, c.item), c.plain);
        for (const std::string& name : {std::string(c.plain), caption(texts, c.item)}) {
            const MenuEntry* found = findMenuEntry(texts, name);
            ASSERT_NE(found, nullptr) << name;
            EXPECT_EQ(found->item, c.item) << name;
        }
    }
}
