// vaskelith: the game on the desktop, in Qt windows.

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <memory>

#include "app/audio_factory.h"
#include "app/command_line.h"
#include "app/developer_options.h"
#include "build_info.h"
#include "commands/dispatcher.h"
#include "platform/audio_thread.h"
#include "platform/files.h"
#include "platform/qt/application.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/translations.h"
#include "platform/speechd/speechd_speech.h"
#include "saving/settings.h"
#include "shell/game.h"

using namespace vaskelith;

int main(int argc, char** argv) {
    // Read before QApplication exists: --help and --version, and a mistake,
    // are answered on a machine without a display too.
    std::string error;
    const std::optional<CommandLine> line = parseCommandLine(argc, argv, error);
    if (!line) {
        std::fprintf(stderr, "vaskelith: %s\n", error.c_str());
        return 2;
    }
    if (line->help || line->version) {
        std::fputs((line->help ? usageText(programRunDirectory()) : versionText()).c_str(), stdout);
        return 0;
    }

    // The language of the settings file, or of the system's locale; the
    // texts the player reads, checked before anything is shown: a fault in
    // the catalogue stops the program here, naming its line.
    const Language language = startLanguage(defaultUserConfigDirectory());
    const Texts& texts = builtInTexts(language);

    // The sound output opens on its own thread while the window is built;
    // what the game asks of it goes there, so that no key waits for it.
    AudioThread audio(openAudioOutput);

    qt::GameApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vaskelith"));
    // Qt's own dialogs speak English without a translation.
    if (language == Language::Chinese)
        qt::installChineseTranslations(app);
    else
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setApplicationVersion(QStringLiteral(VASKELITH_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VASKELITH_APP_ID));
    // The program ends when the main window is destroyed, not when the last
    // window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);

    // Connects only when the player has direct speech on.
    std::unique_ptr<SpeechOutput> speech = openSpeechDispatcher(language);
    qt::QtPlatform platform(audio, *speech, texts);
    // The whole game state is created here and released when main returns.
    Game game(platform, texts, builtInContent(language));
    Dispatcher dispatcher(game);
    platform.attach(&dispatcher);

    platform.showMainWindow();
    applyDeveloperOptions(line->developer, game, dispatcher, platform.mainWindow());
    return platform.run();
}
