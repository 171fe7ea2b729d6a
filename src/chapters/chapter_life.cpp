/*
 * Starts, enters and ends the chapters of a game. startChapter writes the chapter's level data
 * into the area table, scales its enemies by difficulty and resets the timers. enterChapter then
 * puts the player at the chapter's start cell in area 1 with full hit points and shows the
 * chapter's story. endChapter resets the area and chapter state and moves to the next chapter.
 * Past the last chapter it marks the game completed, saves, and shows the ending instead.
 */
#include "chapters/chapter_life.h"

#include <string>

#include "chapters/level_data.h"
#include "chapters/pause.h"
#include "combat/enemy_clock.h"
#include "saving/save_load.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "shell/player_memory.h"
#include "shell/text.h"
#include "sound/sound.h"
#include "types/type_tables.h"
#include "world/resets.h"

namespace vaskelith {

void scaleEnemies(GameState& s) {
    for (AreaRecord& area : s.areas) {
        // Area rows without a name hold no level data and are passed over, as are unnamed enemy
        // slots below.
        if (area.name.empty()) continue;
        for (EnemyRecord& e : area.enemies) {
            if (e.name.empty()) continue;
            // Truncates toward zero: with difficulty 1, 20 hit points become 20 + int(6.67) = 26;
            // with difficulty 3 they become 40. Attack is scaled the same way.
            e.maxHitPoints =
                e.maxHitPoints + static_cast<int>(e.maxHitPoints * static_cast<double>(s.difficulty) / 3.0);
            // Enemies begin at the new maximum, not at the level data's old value.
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
    const ChapterRecord& chapter = s.content().chapters[s.currentChapter];
    // The player always enters a chapter in area 1, so that area's level record becomes the
    // current area.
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
    s.infoText = heading + "\r\n" + storyFor(chapter, s.playerName);
    showInfoWindow(g);
    // Back from the story, the player hears where the game stands.
    setMessageOnReturn(g, heading);
}

void endChapter(Game& g) {
    GameState& s = g.s;
    resetCurrentArea(s);
    resetChapter(s);
    // With four chapters, ending chapter 4 makes this 5, which passes chapterCount and takes the
    // ending branch.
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
    // Outside a running chapter there is no row to index, so nothing is shown.
    if (s.currentChapter < 1 || s.currentChapter > s.chapterCount) return;
    const ChapterRecord& chapter = s.content().chapters[s.currentChapter];
    g.platform.messageBox(g.texts.format(Text::ChapterInfo, {{"name", s.playerName},
                                                             {"difficulty", formatReal(s.difficulty + 2.0)},
                                                             {"n", decimal(s.currentChapter)},
                                                             {"chapter", chapter.name},
                                                             {"story", storyFor(chapter, s.playerName)}}),
                          "", false);
}

}  // namespace vaskelith
