// The stories and help texts in English: each the twin of its Chinese file,
// paragraph for paragraph, built into the program and free of Chinese.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "world/embedded_data.h"
#include "world/utf8.h"

using namespace vaskelith;

namespace {

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}


}  // namespace

// A line of the Chinese is a paragraph the game shows or a line of a help
// page; its English is the line of the same number, so nothing is left out
// and a story's paragraphs name the player where the Chinese does.
TEST(Translations, EachEnglishFileFollowsItsChineseTwinLineByLine) {
    const struct {
        const char* chinese;
        const char* english;
    } pairs[] = {
        {"stories/chapter1.txt", "stories/en/chapter1.txt"}, {"stories/chapter2.txt", "stories/en/chapter2.txt"},
        {"stories/chapter3.txt", "stories/en/chapter3.txt"}, {"stories/chapter4.txt", "stories/en/chapter4.txt"},
        {"help/readme.txt", "help/en/readme.txt"},           {"help/guide.txt", "help/en/guide.txt"},
    };
    for (const auto& p : pairs) {
        const std::optional<std::string_view> chinese = embeddedFile(p.chinese);
        const std::optional<std::string_view> english = embeddedFile(p.english);
        ASSERT_TRUE(chinese.has_value()) << p.chinese;
        ASSERT_TRUE(english.has_value()) << p.english << " is not built in";
        const std::vector<std::string> zh = linesOf(*chinese);
        const std::vector<std::string> en = linesOf(*english);
        ASSERT_EQ(en.size(), zh.size()) << p.english;
        for (std::size_t i = 0; i < zh.size(); ++i) {
            const std::string where = std::string(p.english) + ":" + std::to_string(i + 1);
            EXPECT_EQ(en[i].empty(), zh[i].empty()) << where << ": a blank line where the Chinese has none, or none "
                                                    << "where it has one";
            EXPECT_EQ(en[i].find("{name}") != std::string::npos, zh[i].find("{name}") != std::string::npos)
                << where << ": the player's name";
            EXPECT_FALSE(holdsChinese(en[i])) << where << " is still Chinese: " << en[i];
        }
    }
}
