#include "commands/startup.h"

#include "commands/menu_table.h"
#include "saving/settings.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "sound/sound.h"

namespace vaskelith {

namespace {
std::string shortcutOf(MenuItem item) { return std::string("Ctrl+") + menuEntry(item).shortcutLetter; }
}  // namespace

void mainWindowSetUp(Game& g) {
    // The icon is the platform's own: it is built into the program.
    g.platform.setCaption(Control::MainWindow, "Vaskelith");
    g.s.chapterCount = kChapterCount;
    g.platform.setEnabled(Control::ActionList, false);
    // The jingle already plays at the player's music volume.
    loadPlayerSettings(g);
    playJingle(g, "gamebegin");
    g.platform.setMenuVisible(MenuItem::TestGame, false);
    // The locked list is the first thing the screen reader meets: it says
    // how to begin rather than nothing at all.
    g.howToBegin =
        "新游戏请按" + shortcutOf(MenuItem::NewGame) + "，继续游戏请按" + shortcutOf(MenuItem::ContinueGame) + "。";
    showMessage(g, "游戏开始。" + g.howToBegin);
}

bool closeQuery(Game& g) { return g.platform.messageBox("确定要退出游戏？", "", true); }

void exitGame(Game& g) {
    if (closeQuery(g)) g.platform.destroyMainWindow();
}

void clearActionList(Game& g) { g.platform.listClear(Control::ActionList); }

}  // namespace vaskelith
