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
        // A full tick from now: going on is never an enemy's free strike.
        g.platform.setTimerInterval(Timer::Enemy, kEnemyTickMs);
        playSound(g, "button");
        // The music starts again from its beginning, as the music switch
        // does; it may have changed meanwhile (a save plays its own).
        if (g.s.musicOff == 0 && !g.s.currentMusic.empty()) playMusic(g, g.s.currentMusic);
        showMessage(g, "游戏继续");
        return;
    }
    if (!gameInPlay(g)) {
        playSound(g, "cant");
        showMessage(g, "现在没有进行中的游戏，无需暂停。");
        return;
    }
    g.paused = true;
    g.platform.setMenuChecked(MenuItem::PauseGame, true);
    g.platform.setTimerInterval(Timer::Enemy, 0);
    g.platform.stopMusic();
    g.platform.stopEffects();
    playSound(g, "button");
    showMessage(g, "游戏暂停");
}

void endPause(Game& g) {
    if (!g.paused) return;
    g.paused = false;
    g.platform.setMenuChecked(MenuItem::PauseGame, false);
}

}  // namespace vaskelith
