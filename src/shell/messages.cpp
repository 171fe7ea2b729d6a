#include "shell/messages.h"

#include "shell/game.h"

namespace vaskelith {

void showMessage(Game& g, const std::string& text) {
    // Replacing the item (rather than changing its text) is what makes a
    // screen reader speak it: the new item is selected and focused.
    g.platform.listClear(Control::ActionList);
    g.platform.listAdd(Control::ActionList, text);
    g.platform.listSetCurrent(Control::ActionList, 0);
    g.messageLine = text;
}

void setMessageOnReturn(Game& g, const std::string& text) { g.messageLine = text; }

void restoreMessageLine(Game& g) {
    // A list that still shows its item is spoken with the focus; saying it
    // again would only repeat it.
    if (g.platform.listCurrent(Control::ActionList) >= 0 || g.messageLine.empty()) return;
    showMessage(g, g.messageLine);
}

void tellCancelled(Game& g) { showMessage(g, "已取消"); }

void showActionMessage(Game& g, const std::string& text) {
    if (g.s.instantInfoOff != 1) showMessage(g, text);
}

void showInfoWindow(Game& g) { g.platform.showInfoWindow(g.s.infoTitle, g.s.infoText); }

}  // namespace vaskelith
