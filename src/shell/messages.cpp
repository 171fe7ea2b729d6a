#include "shell/messages.h"

#include "shell/game.h"
#include "sound/sound.h"

namespace vaskelith {

const char* const kAboutText =
    "游戏名称：Vaskelith\n"
    "游戏版本：3.1\n"
    "制作：Vaskelith 开发组\n"
    "联系：请在项目的问题列表中留言\n"
    "祝您玩得愉快！";

void showMessage(Game& g, const std::string& text) {
    // Replacing the item (rather than changing its text) is what makes a
    // screen reader speak it: the new item is selected and focused.
    g.platform.listClear(Control::ActionList);
    g.platform.listAdd(Control::ActionList, text);
    g.platform.listSetCurrent(Control::ActionList, 0);
}

void showActionMessage(Game& g, const std::string& text) {
    if (g.s.instantInfoOff != 1) showMessage(g, text);
}

void showInfoWindow(Game& g) {
    g.platform.showInfoWindow(g.s.infoTitle, g.s.infoText);
}

void instantInfoSwitch(Game& g) {
    playSound(g, "button");
    if (g.platform.menuChecked(MenuItem::InstantInfo)) {
        g.platform.setMenuChecked(MenuItem::InstantInfo, false);
        g.s.instantInfoOff = 1;
    } else {
        g.platform.setMenuChecked(MenuItem::InstantInfo, true);
        g.s.instantInfoOff = 0;
    }
}

void openInstructions(Game& g) {
    g.platform.openInViewer(g.platform.runDirectory() / "readme.txt");
}

void openGuide(Game& g) {
    g.platform.openInViewer(g.platform.runDirectory() / "guide.txt");
}

void showAbout(Game& g) {
    g.platform.messageBox(kAboutText, "关于", false);
}

}  // namespace vaskelith
