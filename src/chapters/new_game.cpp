#include "chapters/new_game.h"

#include <charconv>
#include <optional>
#include <string>

#include "chapters/chapter_life.h"
#include "combat/experience.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "sound/sound.h"
#include "types/type_tables.h"
#include "world/resets.h"

namespace vaskelith {

namespace {
// The whole number typed into an integer box, or 0 when it holds anything
// else.
int typedNumber(const std::string& text) {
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

std::optional<int> askDifficulty(Game& g) {
    for (;;) {
        const std::optional<std::string> answer =
            g.platform.inputBox("请输入游戏难度1:初级,2:中级,3:高级", "选择难度", "1", true);
        // Cancel is the way out of a new game chosen by mistake.
        if (!answer) return std::nullopt;
        const int number = typedNumber(*answer);
        if (number >= 1 && number <= 3) return number;
        playSound(g, "error");
        g.platform.messageBox("输入有误！", "", false);
    }
}

void newGame(Game& g) {
    GameState& s = g.s;
    const std::optional<int> number = askDifficulty(g);
    if (!number) {
        tellCancelled(g);
        return;
    }
    g.platform.messageBox("本次游戏的难度为" + decimal(*number), "", false);
    const std::optional<std::string> name = g.platform.inputBox("请输入游戏者的姓名：", "", "", false);
    if (!name) {
        tellCancelled(g);
        return;
    }
    if (name->empty()) {
        playSound(g, "error");
        g.platform.messageBox("姓名不能为空！", "", false);
        return;
    }
    // A longer name could not be saved whole; told in characters, since
    // nobody counts bytes.
    if (name->size() > kMaxNameBytes) {
        playSound(g, "error");
        g.platform.messageBox("姓名太长！最多" + decimal(static_cast<int>(kMaxNameBytes / 3)) + "个汉字或" +
                                  decimal(static_cast<int>(kMaxNameBytes)) + "个字母。",
                              "", false);
        return;
    }
    // Only now is the running game given up: until here the player could
    // still change their mind and find it exactly as it was.
    s.difficulty = static_cast<int>(*number - 2.0);
    s.playerName = *name;
    fillTypeTables(s);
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
