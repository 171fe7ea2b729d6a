// The instructions name every key the menus show beside their items, with
// the item, and every key of the key table with what it does, in the
// player's Chinese help text and in README.md alike.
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

TEST(HelpTexts, NameEveryMenuItemOfAKeyAndItsKey) {
    const std::optional<std::string_view> help = embeddedFile("help/readme.txt");
    ASSERT_TRUE(help.has_value());
    const std::optional<std::string> readme = readWholeFile(std::string(VASKELITH_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(readme.has_value());
    int items = 0;
    for (const MenuEntry& entry : menuEntries()) {
        if (entry.keyHint == nullptr) continue;
        ++items;
        const std::string caption = plainCaption(builtInTexts(), entry.item);
        for (const auto& [name, text] :
             {std::pair{"readme.txt", std::string(*help)}, std::pair{"README.md", *readme}}) {
            EXPECT_NE(text.find(caption), std::string::npos) << name << " lacks " << caption;
            EXPECT_NE(text.find(entry.keyHint), std::string::npos) << name << " lacks " << entry.keyHint;
        }
    }
    EXPECT_GT(items, 0);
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
// each line: readme.txt as the catalogue says it ("  KEYS：WHAT"), README.md
// with the keys as its table names them, in the same order.
TEST(HelpTexts, ListEveryKeyOfTheKeyTable) {
    std::set<KeyHelp> used;
    for (const KeyAction& a : keyActions()) used.insert(a.help);
    for (const CharacterAction& a : characterActions()) used.insert(a.help);
    std::set<KeyHelp> listed;
    for (const KeyHelpLine& line : keyHelpLines()) EXPECT_TRUE(listed.insert(line.help).second) << line.id << " twice";
    EXPECT_EQ(used, listed) << "a help line without a key, or a key without a help line";

    const Texts& texts = builtInTexts();
    const std::string help(*embeddedFile("help/readme.txt"));
    std::set<std::string> helpLines;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);)
        helpLines.insert(line.substr(std::min(line.find_first_not_of(' '), line.size())));
    std::vector<std::string> tableKeys;
    for (const KeyHelpLine& line : keyHelpLines()) {
        const std::string said = texts[line.keysText] + "：" + texts[line.description];
        EXPECT_TRUE(helpLines.contains(said)) << "readme.txt lacks the line \"" << said << "\"";
        tableKeys.push_back(line.keys);
    }
    const std::optional<std::string> readme = readWholeFile(std::string(VASKELITH_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(readme.has_value());
    EXPECT_EQ(readmeKeyColumn(*readme), tableKeys);
}
