/*
 * Sets up the developer options after the main window exists: it may start the test area, then
 * binds F12 and F11 to show the given texts.
 */
#include "app/developer_options.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "chapters/test_area.h"
#include "commands/dispatcher.h"
#include "shell/game.h"
#include "shell/messages.h"

namespace vaskelith {

void applyDeveloperOptions(const DeveloperOptions& options, Game& game, Dispatcher& dispatcher, QWidget* mainWindow) {
    if (options.testArea) startTestArea(game);
    // The keys act only between the game's own handlers, as any event does.
    if (options.testMessage) {
        // Parented to the main window, so Qt deletes the shortcut along with it; game and
        // dispatcher are captured by reference and must outlive it.
        auto* key = new QShortcut(QKeySequence(Qt::Key_F12), mainWindow);
        QObject::connect(key, &QShortcut::activated, mainWindow, [&game, &dispatcher, text = *options.testMessage] {
            // A press while a handler runs is dropped, not queued.
            if (!dispatcher.handlerRunning()) showMessage(game, text);
        });
    }
    if (options.testInfoTitle) {
        auto* key = new QShortcut(QKeySequence(Qt::Key_F11), mainWindow);
        QObject::connect(key, &QShortcut::activated, mainWindow,
                         [&game, &dispatcher, title = *options.testInfoTitle, text = options.testInfoText] {
                             if (dispatcher.handlerRunning()) return;
                             // The info window reads its title and text from the state, so both
                             // are set before it opens.
                             game.s.infoTitle = title;
                             game.s.infoText = text;
                             showInfoWindow(game);
                         });
    }
}

}  // namespace vaskelith
