#include "commands/startup.h"

#include "saving/settings.h"
#include "shell/game.h"
#include "sound/sound.h"

namespace vaskelith {

void mainWindowSetUp(Game& g) {
    // The icon is the platform's own: it is built into the program.
    g.platform.setCaption(Control::MainWindow, "Vaskelith");
    g.s.chapterCount = kChapterCount;
    g.platform.setEnabled(Control::ActionList, false);
    // The jingle already plays at the player's music volume.
    loadVolumeSettings(g);
    playJingle(g, "gamebegin");
    g.platform.setMenuVisible(MenuItem::TestGame, false);
}

bool closeQuery(Game& g) { return g.platform.messageBox("确定要退出游戏？", "", true); }

void exitGame(Game& g) {
    if (closeQuery(g)) g.platform.destroyMainWindow();
}

void clearActionList(Game& g) { g.platform.listClear(Control::ActionList); }

}  // namespace vaskelith
