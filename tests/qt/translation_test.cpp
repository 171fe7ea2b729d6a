// The game speaks Chinese, and so do the toolkit's own dialogs it opens.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/qt/key_translation.h"
#include "tests/qt/qt_fixture.h"

namespace vaskelith::qt::testing {
namespace {

TEST(FileFilter, GameNotationBecomesTheToolkits) {
    const std::pair<const char*, const char*> cases[] = {
        {"配置文件(*.scfg)|*.scfg", "配置文件 (*.scfg)"},
        {"存档(*.scfg)|*.scfg|所有文件(*.*)|*.*", "存档 (*.scfg);;所有文件 (*.*)"},
        {"文本|*.txt;*.log", "文本 (*.txt *.log)"},
        {"", ""},
    };
    for (const auto& [game, expected] : cases) EXPECT_EQ(qtFileFilter(game), QString::fromUtf8(expected)) << game;
}

TEST(QtTranslation, TheToolkitsOwnTextsAreLoadedInChinese) {
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Files of type:"), QStringLiteral("文件类型："))
        << "Qt's Chinese translation (Debian: qt6-translations-l10n) is not loaded";
    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
}

// What the player meets in the save dialog, read the way a screen reader
// reads it: labels, the names of the tool buttons, the buttons, the file
// list's columns, and where the keyboard is.
TEST_F(QtGameTest, TheFileDialogSpeaksChineseAndStartsInTheNameField) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        QFile old(dir.filePath(QStringLiteral("第一章.scfg")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("x");
    }
    FileDialogRequest request;
    request.save = true;
    request.title = "保存游戏记录";
    request.filter = "配置文件(*.scfg)|*.scfg";
    request.initialDirectory = dir.path().toStdString();
    request.defaultExtension = "scfg";

    // What the dialog showed, read before it is closed and checked after, so
    // that a failed check cannot leave it open.
    QString lookIn, fileName, fileType, size, date, focus;
    QStringList heard;
    std::vector<SeenDialog> seen;
    answerNextDialog(seen, [&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (dialog == nullptr) {
            qobject_cast<QDialog*>(w)->reject();
            return;
        }
        auto label = [dialog](const char* name) {
            const auto* l = dialog->findChild<QLabel*>(QString::fromUtf8(name));
            return l == nullptr ? QString() : l->text();
        };
        lookIn = label("lookInLabel");
        fileName = label("fileNameLabel");
        fileType = label("fileTypeLabel");
        for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            heard << (b->text().isEmpty() ? b->accessibleName() : b->text());
        [[maybe_unused]] const bool nameFieldFocused = QTest::qWaitFor(
            [] {
                return QApplication::focusWidget() != nullptr &&
                       QApplication::focusWidget()->objectName() == QStringLiteral("fileNameEdit");
            },
            2000);
        focus = QApplication::focusWidget() == nullptr ? QString() : QApplication::focusWidget()->objectName();
        // The details of the file list, once the directory has been read.
        const QAbstractProxyModel* shown = dialog->proxyModel();
        const auto* files = shown == nullptr ? nullptr : qobject_cast<const QFileSystemModel*>(shown->sourceModel());
        const QString path = dir.filePath(QStringLiteral("第一章.scfg"));
        if (files != nullptr &&
            QTest::qWaitFor([&] { return files->index(path).isValid() && files->size(files->index(path)) == 1; },
                            5000)) {
            size = shown->mapFromSource(files->index(path, 1)).data().toString();
            date = shown->mapFromSource(files->index(path, 3)).data().toString();
        }
        dialog->reject();
    });
    EXPECT_EQ(platform.fileDialog(request), std::nullopt);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(lookIn.toStdString(), "查找范围：");
    EXPECT_EQ(fileName.toStdString(), "文件名称(&N)：");
    EXPECT_EQ(fileType.toStdString(), "文件类型：");
    for (const char* name : {"父目录", "新建文件夹", "列表视图", "详情视图", "保存(&S)", "取消"})
        EXPECT_TRUE(heard.contains(QString::fromUtf8(name))) << name << ": " << heard.join(' ').toStdString();
    EXPECT_EQ(focus.toStdString(), "fileNameEdit") << "the name field has the keyboard";
    EXPECT_EQ(size.toStdString(), "1 字节");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}/\\d{1,2}/\\d{1,2} \\d{1,2}:\\d{2}$")).match(date).hasMatch())
        << date.toStdString();
}

}  // namespace
}  // namespace vaskelith::qt::testing
