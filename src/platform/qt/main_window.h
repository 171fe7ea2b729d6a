#pragma once
// The main window: the action list 行动列表框, the menu bar and the two
// clocks. It only reports what happens; the callbacks lead to the game's
// dispatcher.

#include <QElapsedTimer>
#include <QListWidget>
#include <QMainWindow>
#include <QTimer>
#include <deque>
#include <functional>
#include <map>

#include "platform/platform.h"

class QAction;

#include "world/texts.h"

namespace vaskelith::qt {

// The action list hands every key to the game and moves nothing itself: the
// game owns the one item it shows, and the list's own arrow keys and
// type-ahead would otherwise change what the screen reader speaks.
class ActionList : public QListWidget {
public:
    ActionList(const Texts& texts, QWidget* parent);

    std::function<void(int keyCode, int modifiers)> onKeyDown;
    std::function<void(char32_t character)> onCharacter;

    // The game locks the list (at start-up, after a lost game) by taking
    // its keys away, not by disabling the widget: a disabled list cannot
    // have the focus, and the screen reader would find nothing to read —
    // least of all the message that tells how to begin.
    void setTakesKeys(bool takes) { takesKeys_ = takes; }
    bool takesKeys() const { return takesKeys_; }

    void keyboardSearch(const QString&) override {}

    // With a screen reader on, Qt's bridge holds every key until the screen
    // reader has answered that it does not want it, then delivers it again:
    // a round trip over the accessibility bus through the screen reader's
    // own busy main loop, which put tens of milliseconds between a key and
    // its sound. The application hands a key the window system has just
    // delivered here first; the list plays it at once and lets the copy the
    // bridge delivers later pass unplayed. Returns whether it took the key.
    // Keys with Alt, Meta or from the keypad (the screen reader's review
    // keys) and Tab take the ordinary way.
    bool takeAhead(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Qt 6.4 tells the screen reader only about a list that gains the
    // focus, not about its current item: the player would hear "list" but
    // not what it holds. This tells it about the item too.
    void focusInEvent(QFocusEvent* event) override;

private:
    void forward(const QKeyEvent& event);
    bool takenAhead(const QKeyEvent& event);

    struct KeyTakenAhead {
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        bool autoRepeat;
        QElapsedTimer age;
    };
    bool takesKeys_ = true;
    std::deque<KeyTakenAhead> takenAhead_;
};

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(const Texts& texts);

    ActionList* actionList() const { return actionList_; }
    QAction* action(MenuItem item) const { return actions_.at(item); }
    QTimer* timer(Timer which) const { return which == Timer::Player ? playerClock_ : enemyClock_; }

    // The check marks are the game's settings: only the game changes them,
    // so a click on a checkable item reports the choice and leaves the mark
    // as it was until the game sets it.
    bool checked(MenuItem item) const;
    void setChecked(MenuItem item, bool checked);

    // After this the window closes without asking.
    void markDestroyed() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }

    std::function<bool()> onCloseRequested;  // true: the window may close
    std::function<void()> onDeactivated;
    std::function<void()> onActivated;
    std::function<void(MenuItem)> onMenu;
    std::function<void(Timer)> onTimer;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();

    const Texts& texts_;
    ActionList* actionList_;
    QTimer* playerClock_;
    QTimer* enemyClock_;
    std::map<MenuItem, QAction*> actions_;
    std::map<MenuItem, bool> checked_;
    bool destroyed_ = false;
};

}  // namespace vaskelith::qt
