#include "chapters/pause.h"

#include "combat/enemy_clock.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "sound/sound.h"

namespace vaskelith {

bool gameInPlay(const Game& g) {
    return g.s.currentChapter >= 1 && g.s.currentChapter <= g.s.chapterCount && g.s.hitPoints > 0;
}

void pauseSwitch(Game& g) {
    if (g.paused) {
        g.paused = false;
        g.platform.setMenuChecked(MenuItem::PauseGame, false);
        // The enemies go on with the time they had left: pausing and going
        // on again and again must not hold them off.
        g.shortEnemyTick = g.enemyTickLeft < kEnemyTickMs;
        g.platform.setTimerInterval(Timer::Enemy, g.shortEnemyTick ? g.enemyTickLeft : kEnemyTickMs);
        playSound(g, "button");
        // The music starts again from its beginning, as the music switch
        // does; it may have changed meanwhile (a save plays its own).
        if (g.prefs.musicOff == 0 && !g.s.currentMusic.empty()) playMusic(g, g.s.currentMusic);
        showMessage(g, g.texts[Text::GameGoesOn]);
        return;
    }
    if (!gameInPlay(g)) {
        playSound(g, "cant");
        showMessage(g, g.texts[Text::NothingToPause]);
        return;
    }
    g.paused = true;
    const int left = g.platform.timerRemaining(Timer::Enemy);
    g.enemyTickLeft = left >= 1 && left <= kEnemyTickMs ? left : kEnemyTickMs;
    g.platform.setMenuChecked(MenuItem::PauseGame, true);
    g.platform.setTimerInterval(Timer::Enemy, 0);
    g.platform.stopMusic();
    g.platform.stopEffects();
    playSound(g, "button");
    showMessage(g, g.texts[Text::GamePaused]);
}

void wholeEnemyTicksAgain(Game& g) {
    if (!g.shortEnemyTick) return;
    g.shortEnemyTick = false;
    g.platform.setTimerInterval(Timer::Enemy, kEnemyTickMs);
}

void endPause(Game& g) {
    g.shortEnemyTick = false;
    if (!g.paused) return;
    g.paused = false;
    g.platform.setMenuChecked(MenuItem::PauseGame, false);
}

}  // namespace vaskelith
