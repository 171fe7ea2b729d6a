// vaskelith: the game on the desktop, in Qt windows.

#include <QApplication>
#include <cstdio>
#include <memory>

#include "app/audio_factory.h"
#include "app/developer_options.h"
#include "commands/dispatcher.h"
#include "platform/qt/application.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/translations.h"
#include "shell/game.h"

using namespace vaskelith;

int main(int argc, char** argv) {
    qt::GameApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vaskelith"));
    qt::installChineseTranslations(app);
    // The program ends when the main window is destroyed, not when the last
    // window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);

    std::string error;
    const std::optional<DeveloperOptions> options = parseDeveloperOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "vaskelith: %s\n", error.c_str());
        return 2;
    }

    std::unique_ptr<AudioOutput> audio = openAudioOutput();
    qt::QtPlatform platform(*audio);
    // The whole game state is created here and released when main returns.
    Game game(platform);
    Dispatcher dispatcher(game);
    platform.attach(&dispatcher);

    platform.showMainWindow();
    applyDeveloperOptions(*options, game, dispatcher, platform.mainWindow());
    return platform.run();
}
