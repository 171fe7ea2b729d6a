#include "platform/qt/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/key_translation.h"

namespace vaskelith::qt {

namespace {
// The dialogs' own buttons speak the game's language.
QString text(const Texts& texts, Text key) { return QString::fromStdString(texts[key]); }

QString titleOrApplicationName(const std::string& title) {
    return title.empty() ? QCoreApplication::applicationName() : QString::fromStdString(title);
}

// The file list writes sizes and dates in the desktop's language; this
// writes them in the game's.
class ChineseFileDetails : public QIdentityProxyModel {
public:
    ChineseFileDetails(const QLocale& game, QObject* parent) : QIdentityProxyModel(parent), game_(game) {}

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files == nullptr || role != Qt::DisplayRole || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == 3) return game_.toString(files->lastModified(file), QLocale::ShortFormat);
        if (files->isDir(file)) return QIdentityProxyModel::data(index, role);
        return game_.formattedDataSize(files->size(file));
    }

private:
    QLocale game_;
};

// The file list sorts names with a collator of the default locale, made at
// each sort; the Chinese one loads 2 MB of collation tables to sort a few
// saved games. While the dialog is up the default is the C locale: names
// compare character by character. The dialog's texts come from the
// translations, its dates and sizes from ChineseFileDetails.
class CLocaleWhileUp {
public:
    CLocaleWhileUp() { QLocale::setDefault(QLocale::c()); }
    ~CLocaleWhileUp() { QLocale::setDefault(game_); }
    CLocaleWhileUp(const CLocaleWhileUp&) = delete;
    CLocaleWhileUp& operator=(const CLocaleWhileUp&) = delete;
    const QLocale& game() const { return game_; }

private:
    const QLocale game_;
};
}  // namespace

bool runMessageBox(const Texts& texts, QWidget* parent, const std::string& message, const std::string& title,
                   bool withCancel) {
    QMessageBox box(parent);
    box.setObjectName(text(texts, Text::MessageBoxName));
    box.setWindowTitle(titleOrApplicationName(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(message));
    QPushButton* ok = box.addButton(text(texts, Text::OkButton), QMessageBox::AcceptRole);
    QPushButton* cancel =
        withCancel ? box.addButton(text(texts, Text::CancelButton), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel != nullptr ? cancel : ok);
    box.exec();
    return !withCancel || box.clickedButton() == ok;
}

std::optional<std::string> runInputBox(const Texts& texts, QWidget* parent, const std::string& prompt,
                                       const std::string& title, const std::string& initial) {
    QInputDialog dialog(parent);
    dialog.setObjectName(text(texts, Text::InputBoxName));
    dialog.setWindowTitle(titleOrApplicationName(title));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(initial));
    dialog.setOkButtonText(text(texts, Text::OkButton));
    dialog.setCancelButtonText(text(texts, Text::CancelButton));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

std::optional<std::string> runFileDialog(const Texts& texts, QWidget* parent, const FileDialogRequest& request) {
    const CLocaleWhileUp locale;
    QFileDialog dialog(parent, titleOrApplicationName(request.title), QString::fromStdString(request.initialDirectory),
                       qtFileFilter(request.filter));
    dialog.setObjectName(text(texts, Text::FileDialogName));
    // Qt's own dialog, whose texts the game has in Chinese and whose file
    // list shows Chinese dates.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new ChineseFileDetails(locale.game(), &dialog));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
    // The player types or confirms a name first: the name field has the
    // keyboard when the dialog opens, whatever the file list does meanwhile.
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        QTimer::singleShot(0, name, [name] { name->setFocus(Qt::OtherFocusReason); });
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.first().toStdString();
}

}  // namespace vaskelith::qt
