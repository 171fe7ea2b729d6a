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
    g.howToBegin = g.texts.format(Text::HowToBegin, {{"newgame", shortcutOf(MenuItem::NewGame)},
                                                     {"continue", shortcutOf(MenuItem::ContinueGame)}});
    showMessage(g, g.texts.format(Text::GameStartsHow, {{"how", g.howToBegin}}));
}

bool closeQuery(Game& g) { return g.platform.messageBox(g.texts[Text::ReallyQuit], "", true); }

void exitGame(Game& g) {
    if (closeQuery(g)) g.platform.destroyMainWindow();
}

void clearActionList(Game& g) { g.platform.listClear(Control::ActionList); }

}  // namespace vaskelith
