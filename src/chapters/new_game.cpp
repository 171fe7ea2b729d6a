#include "chapters/new_game.h"

#include <charconv>
#include <optional>
#include <string>

#include "chapters/chapter_life.h"
#include "combat/experience.h"
#include "shell/game.h"
#include "shell/text.h"
#include "sound/sound.h"
#include "types/type_tables.h"
#include "world/resets.h"

namespace vaskelith {

namespace {
// What an integer box leaves: the typed whole number, or 0 when it was
// cancelled or holds anything else.
int numberLeftBy(const std::optional<std::string>& answer) {
    if (!answer) return 0;
    const std::string& text = *answer;
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    const auto last = text.find_last_not_of(' ');
    int number = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto result = std::from_chars(begin, end, number);
    return result.ec == std::errc() && result.ptr == end ? number : 0;
}
}  // namespace

int askDifficulty(Game& g) {
    for (;;) {
        const int number =
            numberLeftBy(g.platform.inputBox("请输入游戏难度1:初级,2:中级,3:高级", "选择难度", "1", true));
        if (number >= 1 && number <= 3) {
            g.s.difficulty = static_cast<int>(number - 2.0);
            return number;
        }
        playSound(g, "error");
        g.platform.messageBox("输入有误！", "", false);
    }
}

void newGame(Game& g) {
    GameState& s = g.s;
    fillTypeTables(s);
    const int number = askDifficulty(g);
    g.platform.messageBox("本次游戏的难度为" + decimal(number), "", false);
    s.playerName = g.platform.inputBox("请输入游戏者的姓名：", "", "", false).value_or("");
    if (s.playerName.empty()) {
        playSound(g, "error");
        g.platform.messageBox("姓名不能为空！", "", false);
        return;
    }
    resetGame(s);
    fillChapterTable(s);
    s.level = 1;
    gainExperience(g, 0);
    s.hitPoints = s.maxHitPoints;
    s.load = 0;
    s.currentChapter = 1;
    startChapter(g);
    enterChapter(g);
}

}  // namespace vaskelith
