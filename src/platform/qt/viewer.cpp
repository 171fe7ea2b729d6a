/*
 * Runs an opener program on a file and waits up to its patience for the exit, spinning a local
 * event loop so the windows stay responsive.
 */
#include "platform/qt/viewer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace vaskelith::qt {

bool openWithViewer(const ViewerOpener& opener, const std::filesystem::path& file) {
    // Owned by the application: an opener still running after the wait (a
    // generic xdg-open waits for the viewer it started) outlives this call.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener.program);
    process->setArguments(opener.arguments + QStringList{QString::fromStdString(file.string())});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    // Only a failed start ends the wait here; a crash still ends it through finished().
    QObject::connect(process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) loop.quit();
    });
    QTimer::singleShot(opener.patienceMs, &loop, &QEventLoop::quit);
    process->start();
    // A process that failed to start at once has nothing to wait for; entering the loop would idle
    // for the full patience.
    if (process->state() != QProcess::NotRunning || process->error() != QProcess::FailedToStart) loop.exec();
    if (process->state() != QProcess::NotRunning) {
        // Still running after the wait: it frees itself whenever it finishes.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return false;
    }
    // Only a normal exit with code 0 counts as shown.
    const bool shown = process->error() != QProcess::FailedToStart && process->exitStatus() == QProcess::NormalExit &&
                       process->exitCode() == 0;
    process->deleteLater();
    return shown;
}

}  // namespace vaskelith::qt
