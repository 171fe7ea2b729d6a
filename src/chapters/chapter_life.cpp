#include "chapters/chapter_life.h"

#include <string>
#include <string_view>

#include "chapters/level_data.h"
#include "chapters/pause.h"
#include "combat/enemy_clock.h"
#include "saving/save_load.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "sound/sound.h"
#include "world/embedded_data.h"
#include "world/resets.h"

namespace vaskelith {

namespace {
struct ChapterRow {
    const char* name;
    int startX;
    int startY;
    const char* music;
    const char* openingSound;
};

const ChapterRow kChapterRows[] = {
    {"寄生前奏", 2, 1, "js1", ""},
    {"赶赴实验室", 20, 2, "woods", ""},
    {"追击", 27, 2, "wind", "scene3"},
    {"脱狱", 1, 1, "js3", ""},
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

void fillChapterTable(GameState& s) {
    int row = 0;
    for (const ChapterRow& c : kChapterRows) {
        ChapterRecord& chapter = s.chapters[++row];
        chapter.name = c.name;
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
    s.infoTitle = "游戏开始";
    const std::string heading = "第" + decimal(s.currentChapter) + "章：" + chapter.name;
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
    g.s.infoTitle = "游戏结束。";
    g.s.infoText = g.s.playerName + "已经成功通过了Vaskelith目前版本的最后一关，尽请期待更新版的发布！";
    showInfoWindow(g);
    g.platform.setEnabled(Control::ActionList, false);
    setMessageOnReturn(g, g.howToBegin);
}

void showChapterInfo(Game& g) {
    const GameState& s = g.s;
    if (s.currentChapter < 1 || s.currentChapter > s.chapterCount) return;
    const ChapterRecord& chapter = s.chapters[s.currentChapter];
    g.platform.messageBox("主人公：" + s.playerName + "；游戏难度：" + formatReal(s.difficulty + 2.0) + "。\r\n第" +
                              decimal(s.currentChapter) + "章：" + chapter.name + "。\r\n" + chapter.story,
                          "", false);
}

}  // namespace vaskelith
