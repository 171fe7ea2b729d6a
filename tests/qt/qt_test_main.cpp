#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/qt/application.h"
#include "platform/qt/translations.h"

namespace {
QtMessageHandler defaultHandler = nullptr;

// The offscreen platform reports every window call it cannot carry out
// (raise, size hints); that is expected here and would drown the failures.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    defaultHandler(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
    // The game reads and writes the player's settings file: the tests get
    // one of their own, so that they neither see nor change the real one.
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("vaskelith-qt-tests-" + std::to_string(::getpid()));
    std::filesystem::remove_all(config);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // No display is needed: the windows are real, only never shown on a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(quietOffscreen);
    vaskelith::qt::GameApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vaskelith"));
    // As the game does at start-up; a test checks that it worked.
    vaskelith::qt::installChineseTranslations(app);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(config);
    return result;
}
