#include "platform/qt/info_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/icon.h"

namespace vaskelith::qt {

InfoWindow::InfoWindow(const Texts& texts) {
    setObjectName(QString::fromStdString(texts[Text::InfoWindowName]));
    setWindowIcon(vaskelithIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    move(50, 50);
    resize(400, 300);

    edit_ = new QPlainTextEdit(this);
    edit_->setObjectName(QString::fromStdString(texts[Text::InfoEditName]));
    edit_->setAccessibleName(QString::fromStdString(texts[Text::InfoEditName]));
    edit_->setGeometry(50, 30, 300, 150);
    edit_->setReadOnly(true);
    // Read-only must not mean unreadable: the caret still walks the text,
    // which is how a screen reader reads it line by line.
    edit_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    edit_->setTabChangesFocus(true);
    // A screen reader reads the line the caret is on as the box draws it:
    // wrapped at the box's width, a paragraph would come in scraps that cut
    // words. Each paragraph stays one line; the box scrolls sideways.
    edit_->setLineWrapMode(QPlainTextEdit::NoWrap);

    okButton_ = new QPushButton(QString::fromStdString(texts[Text::OkButton]), this);
    okButton_->setObjectName(QString::fromStdString(texts[Text::OkButtonName]));
    okButton_->setGeometry(150, 200, 80, 25);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::close);
}

void InfoWindow::fill(const std::string& title, const std::string& text) {
    setWindowTitle(QString::fromStdString(title));
    // The game's texts break lines the Windows way.
    QString plain = QString::fromStdString(text);
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    edit_->setPlainText(plain);
    edit_->moveCursor(QTextCursor::Start);
}

}  // namespace vaskelith::qt
