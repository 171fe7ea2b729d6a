#include "chapters/chapter_life.h"

#include <string>
#include <string_view>

#include "chapters/level_data.h"
#include "chapters/pause.h"
#include "combat/enemy_clock.h"
#include "saving/save_load.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "shell/player_memory.h"
#include "shell/text.h"
#include "sound/sound.h"
#include "world/embedded_data.h"
#include "world/resets.h"

namespace vaskelith {

namespace {
struct ChapterRow {
    Text name;
    int startX;
    int startY;
    const char* music;
    const char* openingSound;
};

const ChapterRow kChapterRows[] = {
    {Text::Chapter1, 2, 1, "js1", ""},
    {Text::Chapter2, 20, 2, "woods", ""},
    {Text::Chapter3, 27, 2, "wind", "scene3"},
    {Text::Chapter4, 1, 1, "js3", ""},
};

// The story files hold one paragraph per line, with {name} where the
// player's name goes; the game joins the paragraphs with CR LF.
std::string buildStory(int chapter, const std::string& playerName) {
    const auto text = embeddedFile("stories/chapter" + std::to_string(chapter) + ".txt");
    if (!text) return "";
    std::string story;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string_view::npos) end = text->size();
        std::string_view paragraph = text->substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (!paragraph.empty()) {
            if (!story.empty()) story += "\r\n";
            story += paragraph;
        }
        start = end + 1;
    }
    const std::string placeholder = "{name}";
    for (std::size_t at = story.find(placeholder); at != std::string::npos;
         at = story.find(placeholder, at + playerName.size()))
        story.replace(at, placeholder.size(), playerName);
    return story;
}
}  // namespace

void fillChapterTable(GameState& s, const Texts& texts) {
    int row = 0;
    for (const ChapterRow& c : kChapterRows) {
        ChapterRecord& chapter = s.chapters[++row];
        chapter.name = texts[c.name];
        chapter.story = buildStory(row, s.playerName);
        chapter.startX = c.startX;
        chapter.startY = c.startY;
        chapter.music = c.music;
        chapter.openingSound = c.openingSound;
    }
}

void scaleEnemies(GameState& s) {
    for (AreaRecord& area : s.areas) {
        if (area.name.empty()) continue;
        for (EnemyRecord& e : area.enemies) {
            if (e.name.empty()) continue;
            e.maxHitPoints =
                e.maxHitPoints + static_cast<int>(e.maxHitPoints * static_cast<double>(s.difficulty) / 3.0);
            e.hitPoints = e.maxHitPoints;
            e.attack = e.attack + static_cast<int>(e.attack * static_cast<double>(s.difficulty) / 3.0);
        }
    }
}

void startChapter(Game& g) {
    endPause(g);
    forgetPlayerMemory(g);
    fillChapterAreas(g.s, g.s.currentChapter);
    scaleEnemies(g.s);
    g.s.playerBusy = 0;
    g.platform.setTimerInterval(Timer::Player, 0);
    g.platform.setTimerInterval(Timer::Enemy, kEnemyTickMs);
    g.platform.setEnabled(Control::ActionList, true);
    g.platform.setFocus(Control::ActionList);
}

void enterChapter(Game& g) {
    GameState& s = g.s;
    const ChapterRecord& chapter = s.chapters[s.currentChapter];
    s.currentArea = s.areas[1];
    s.currentAreaIndex = 1;
    s.playerX = chapter.startX;
    s.playerY = chapter.startY;
    playMusic(g, chapter.music);
    if (!chapter.openingSound.empty()) playSound(g, chapter.openingSound);
    s.hitPoints = s.maxHitPoints;
    s.infoTitle = g.texts[Text::GameStartItem];
    const std::string heading =
        g.texts.format(Text::ChapterHeading, {{"n", decimal(s.currentChapter)}, {"name", chapter.name}});
    s.infoText = heading + "\r\n" + chapter.story;
    showInfoWindow(g);
    // Back from the story, the player hears where the game stands.
    setMessageOnReturn(g, heading);
}

void endChapter(Game& g) {
    GameState& s = g.s;
    resetCurrentArea(s);
    resetChapter(s);
    s.currentChapter += 1;
    s.currentAreaIndex = 1;
    if (s.currentChapter > s.chapterCount) {
        s.gameCompleted = 1;
        playJingle(g, "gameover");
        saveGameAs(g);
        showGameEnding(g);
        return;
    }
    startChapter(g);
    enterChapter(g);
}

void showGameEnding(Game& g) {
    g.s.infoTitle = g.texts[Text::GameOverTitle];
    g.s.infoText = g.texts.format(Text::GameOverText, {{"name", g.s.playerName}});
    showInfoWindow(g);
    g.platform.setEnabled(Control::ActionList, false);
    setMessageOnReturn(g, g.howToBegin);
}

void showChapterInfo(Game& g) {
    const GameState& s = g.s;
    if (s.currentChapter < 1 || s.currentChapter > s.chapterCount) return;
    const ChapterRecord& chapter = s.chapters[s.currentChapter];
    g.platform.messageBox(g.texts.format(Text::ChapterInfo, {{"name", s.playerName},
                                                             {"difficulty", formatReal(s.difficulty + 2.0)},
                                                             {"n", decimal(s.currentChapter)},
                                                             {"chapter", chapter.name},
                                                             {"story", chapter.story}}),
                          "", false);
}

}  // namespace vaskelith
