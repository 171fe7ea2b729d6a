#pragma once
// The desktop's viewer for a help text. Starting the opener proves nothing:
// without a viewer xdg-open starts, then exits 4. Only the opener's own
// answer counts, and an opener that neither answers nor returns is a doubt.

#include <QString>
#include <QStringList>
#include <filesystem>

namespace vaskelith::qt {

struct ViewerOpener {
    QString program = QStringLiteral("xdg-open");
    // Given before the file.
    QStringList arguments;
    // How long the game waits for the opener's answer: long enough for a
    // desktop's opener, which hands the file on and returns at once.
    int patienceMs = 4000;
};

// True when the opener said within its patience that it showed the file
// (exit status 0). False when it could not start, failed, or had not
// answered in time; it is then left running, as it may yet show the file.
// The windows stay alive while it waits.
bool openWithViewer(const ViewerOpener& opener, const std::filesystem::path& file);

}  // namespace vaskelith::qt
