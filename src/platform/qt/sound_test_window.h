#pragma once
// The sound test window 试听 with its list 试听列表框. Unlike the action
// list, this list moves its selection with the arrow keys itself; every key
// is also reported to the game, which plays the selected cue on Space.

#include <QDialog>
#include <QListWidget>
#include <functional>

#include "world/texts.h"

namespace vaskelith::qt {

class SoundTestList : public QListWidget {
public:
    SoundTestList(const Texts& texts, QWidget* parent);
    std::function<void(int keyCode, int modifiers)> onKeyDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // As the action list does: the instruction line is heard on opening.
    void focusInEvent(QFocusEvent* event) override;
};

class SoundTestWindow : public QDialog {
public:
    explicit SoundTestWindow(const Texts& texts);
    SoundTestList* list() const { return list_; }
    // Called once, when the window is closed (close box, Alt+F4, Escape).
    std::function<void()> onClosed;

private:
    SoundTestList* list_;
};

}  // namespace vaskelith::qt
