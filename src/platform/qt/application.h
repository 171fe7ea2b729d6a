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
class GameApplication : public QApplication {
public:
    GameApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace vaskelith::qt
