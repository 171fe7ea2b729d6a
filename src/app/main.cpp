// vaskelith: the game on the desktop, in Qt windows.

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/audio_factory.h"
#include "platform/qt/qt_platform.h"
#include "shell/dispatcher.h"
#include "shell/game.h"
#include "sim/test_area.h"

using namespace vaskelith;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vaskelith"));
    // The program ends when the main window is destroyed, not when the last
    // window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);

    bool testArea = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--test-area") == 0) {
            // A developer's way into a small built-in area, without a chapter.
            testArea = true;
        } else {
            std::fprintf(stderr, "vaskelith: unknown option %s\n", argv[i]);
            return 2;
        }
    }

    std::unique_ptr<AudioOutput> audio = openAudioOutput();
    qt::QtPlatform platform(*audio);
    // The whole game state is created here and released when main returns.
    Game game(platform);
    Dispatcher dispatcher(game);
    platform.attach(&dispatcher);

    platform.showMainWindow();
    if (testArea) startTestArea(game);
    return platform.run();
}
