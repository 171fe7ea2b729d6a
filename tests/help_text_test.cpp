// The instructions name every key the menus show beside their items, with
// the item, in the player's Chinese help text and in README.md alike.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "commands/menu_table.h"
#include "platform/files.h"
#include "world/embedded_data.h"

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
        const std::string caption = plainCaption(entry.item);
        for (const auto& [name, text] :
             {std::pair{"readme.txt", std::string(*help)}, std::pair{"README.md", *readme}}) {
            EXPECT_NE(text.find(caption), std::string::npos) << name << " lacks " << caption;
            EXPECT_NE(text.find(entry.keyHint), std::string::npos) << name << " lacks " << entry.keyHint;
        }
    }
    EXPECT_GT(items, 0);
}
