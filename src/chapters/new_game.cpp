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
            g.platform.inputBox(g.texts[Text::AskDifficulty], g.texts[Text::AskDifficultyTitle], "1", true);
        // Cancel is the way out of a new game chosen by mistake.
        if (!answer) return std::nullopt;
        const int number = typedNumber(*answer);
        if (number >= 1 && number <= 3) return number;
        playSound(g, "error");
        g.platform.messageBox(g.texts[Text::WrongInput], "", false);
    }
}

void newGame(Game& g) {
    GameState& s = g.s;
    const std::optional<int> number = askDifficulty(g);
    if (!number) {
        tellCancelled(g);
        return;
    }
    g.platform.messageBox(g.texts.format(Text::DifficultyIs, {{"n", decimal(*number)}}), "", false);
    const std::optional<std::string> name = g.platform.inputBox(g.texts[Text::AskName], "", "", false);
    if (!name) {
        tellCancelled(g);
        return;
    }
    if (name->empty()) {
        playSound(g, "error");
        g.platform.messageBox(g.texts[Text::NameEmpty], "", false);
        return;
    }
    // A longer name could not be saved whole; told in characters, since
    // nobody counts bytes.
    if (name->size() > kMaxNameBytes) {
        playSound(g, "error");
        g.platform.messageBox(
            g.texts.format(Text::NameTooLong, {{"chars", decimal(static_cast<int>(kMaxNameBytes / 3))},
                                               {"letters", decimal(static_cast<int>(kMaxNameBytes))}}),
            "", false);
        return;
    }
    // Only now is the running game given up: until here the player could
    // still change their mind and find it exactly as it was.
    s.difficulty = static_cast<int>(*number - 2.0);
    s.playerName = *name;
    s.weaponTypeRounds = GameState::allTypeRounds();
    resetGame(s);
    s.level = 1;
    gainExperience(g, 0);
    s.hitPoints = s.maxHitPoints;
    s.load = 0;
    s.currentChapter = 1;
    startChapter(g);
    enterChapter(g);
}

}  // namespace vaskelith
