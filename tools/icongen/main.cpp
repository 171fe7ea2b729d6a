// vaskelith-icongen: draws the game's icon into the sizes of the desktop's
// icon theme, with the code that draws the window icon, so that the menu
// entry and the window look the same and no image is kept in the repository.
//
//   vaskelith-icongen DIR SIZE...   writes DIR/SIZExSIZE/apps/vaskelith.png

#include <QDir>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/icon.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: vaskelith-icongen DIR SIZE...\n", stderr);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "vaskelith-icongen: not an icon size: %s\n", argv[i]);
            return 2;
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString file = dir + QStringLiteral("/vaskelith.png");
        if (!QDir().mkpath(dir) || !vaskelith::qt::vaskelithIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "vaskelith-icongen: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
