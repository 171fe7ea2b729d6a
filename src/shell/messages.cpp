#include "shell/messages.h"

#include "shell/game.h"

namespace vaskelith {

namespace {
// With direct speech on the text is also spoken. When the speech service
// cannot be reached, speech goes off and the line says why, so that nothing
// the player should hear is replaced by the news.
std::string spokenToo(Game& g, const std::string& text) {
    if (!g.prefs.speechOn || g.platform.speak(text)) return text;
    g.prefs.speechOn = false;
    g.platform.setMenuChecked(MenuItem::DirectSpeech, false);
    return g.texts.format(Text::SpeechTurnedOffMissing, {{"text", text}, {"why", g.texts[Text::SpeechServiceMissing]}});
}

void putOnMessageLine(Game& g, const std::string& text) {
    // Replacing the item (rather than changing its text) is what makes a
    // screen reader speak it: the new item is selected and focused.
    g.platform.listClear(Control::ActionList);
    g.platform.listAdd(Control::ActionList, text);
    g.platform.listSetCurrent(Control::ActionList, 0);
    g.messageLine = text;
}

void remember(Game& g, const std::string& text) {
    g.messageHistory.push_back(text);
    if (g.messageHistory.size() > kMessageHistoryLength) g.messageHistory.pop_front();
    g.historyAt = g.messageHistory.size() - 1;
}

// Says the entry `at` of the history again, the newest and the oldest
// named as such so that the player knows where the stepping ends.
void recall(Game& g, std::size_t at, bool named) {
    if (g.messageHistory.empty()) {
        putOnMessageLine(g, spokenToo(g, g.texts[Text::NoMessagesYet]));
        return;
    }
    g.historyAt = at;
    const std::string& text = g.messageHistory[at];
    const bool newest = named && at + 1 == g.messageHistory.size();
    const bool oldest = named && !newest && at == 0;
    const std::string said = newest   ? g.texts.format(Text::NewestMessage, {{"text", text}})
                             : oldest ? g.texts.format(Text::OldestMessage, {{"text", text}})
                                      : text;
    putOnMessageLine(g, spokenToo(g, said));
}
}  // namespace

void showMessage(Game& g, const std::string& text) {
    const std::string line = spokenToo(g, text);
    putOnMessageLine(g, line);
    remember(g, line);
}

void setMessageOnReturn(Game& g, const std::string& text) { g.messageLine = text; }

void restoreMessageLine(Game& g) {
    // A list that still shows its item is spoken with the focus; saying it
    // again would only repeat it. Coming back is no new message: it is not
    // kept again, nor spoken by a speech service that never stopped.
    if (g.platform.listCurrent(Control::ActionList) >= 0 || g.messageLine.empty()) return;
    putOnMessageLine(g, g.messageLine);
}

void tellCancelled(Game& g) { showMessage(g, g.texts[Text::Cancelled]); }

void showActionMessage(Game& g, const std::string& text) {
    if (g.prefs.instantInfoOff != 1) showMessage(g, text);
}

void showInfoWindow(Game& g) {
    if (g.prefs.speechOn &&
        !g.platform.speak(g.texts.format(Text::InfoSpoken, {{"title", g.s.infoTitle}, {"text", g.s.infoText}}))) {
        g.prefs.speechOn = false;
        g.platform.setMenuChecked(MenuItem::DirectSpeech, false);
    }
    g.platform.showInfoWindow(g.s.infoTitle, g.s.infoText);
}

void repeatLastMessage(Game& g) { recall(g, g.messageHistory.empty() ? 0 : g.messageHistory.size() - 1, false); }

void previousMessage(Game& g) { recall(g, g.historyAt > 0 ? g.historyAt - 1 : 0, true); }

void nextMessage(Game& g) {
    const std::size_t last = g.messageHistory.empty() ? 0 : g.messageHistory.size() - 1;
    recall(g, g.historyAt < last ? g.historyAt + 1 : last, true);
}

void firstMessage(Game& g) { recall(g, 0, true); }

}  // namespace vaskelith
