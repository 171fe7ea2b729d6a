#pragma once
// The application object of the desktop game.

#include <QApplication>

namespace vaskelith::qt {

// Qt's bridge to the screen reader holds every key until the screen reader
// has seen it, then delivers it again; when the screen reader is slow to
// answer it delivers the held keys late, to the widget they were meant for
// then. An Alt key that comes that late, after Alt+letter has already opened
// its menu, would close the menu the moment it opened and leave the arrow
// keys with nothing to move. Such a late Alt is dropped.
//
// The same bridge made each key wait for the screen reader before the game
// heard it: a key from the window system for the focused action list is
// handed to the list first (ActionList::takeAhead), so that its sound is
// asked for before the round trip; the screen reader still gets the key.
class GameApplication : public QApplication {
public:
    GameApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    // The screen reader's own modifier (Insert, or Caps Lock in its laptop
    // layout) is down: the key is the screen reader's command.
    bool screenReaderModifierDown_ = false;
};

}  // namespace vaskelith::qt
