// Help > 使用说明 and 游戏攻略 on the desktop: the text opens in the viewer
// when the opener says it did, and in the info window whenever it did not
// say so: it failed (xdg-open exits 4 without a viewer), could not start, or
// hung. A blind player must never be left with silence.
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include "tests/qt/qt_fixture.h"

namespace vaskelith::qt::testing {
namespace {

TEST_F(QtGameTest, HelpFallsBackToTheInfoWindowUnlessTheViewerSaidItOpened) {
    struct Case {
        const char* what;
        ViewerOpener opener;
        bool infoWindow;
    };
    const auto shell = [](const char* script) {
        return ViewerOpener{QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromUtf8(script), QStringLiteral("sh")},
                            400};
    };
    const Case cases[] = {
        {"the viewer opened it", shell("exit 0"), false},
        {"no viewer: exit 4", shell("exit 4"), true},
        {"an opener that hangs", shell("sleep 5"), true},
        {"no opener at all", ViewerOpener{QStringLiteral("/nonexistent/opener"), {}, 400}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform.setViewerOpener(c.opener);
        for (const MenuItem item : {MenuItem::Instructions, MenuItem::Guide}) {
            QElapsedTimer clock;
            clock.start();
            main().action(item)->trigger();
            EXPECT_LT(clock.elapsed(), 3000) << "the wait is bounded";
            InfoWindow* info = platform.infoWindow();
            EXPECT_EQ(info != nullptr && info->isVisible(), c.infoWindow);
            if (c.infoWindow && info != nullptr) {
                EXPECT_GT(info->edit()->toPlainText().size(), 100) << "the help text itself";
                info->close();
                QCoreApplication::processEvents();
            }
        }
    }
}

}  // namespace
}  // namespace vaskelith::qt::testing
