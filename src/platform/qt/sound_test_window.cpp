#include "platform/qt/sound_test_window.h"

#include <QKeyEvent>
#include <QTimer>
#include <utility>

#include "platform/qt/icon.h"
#include "platform/qt/key_translation.h"

namespace vaskelith::qt {

SoundTestList::SoundTestList(const Texts& texts, QWidget* parent) : QListWidget(parent) {
    setObjectName(QString::fromStdString(texts[Text::SoundTestListName]));
    setAccessibleName(QString::fromStdString(texts[Text::SoundTestListName]));
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void SoundTestList::keyPressEvent(QKeyEvent* event) {
    // The game reads the selection as it is when the key goes down; the
    // list moves it afterwards.
    if (const auto code = gameKeyCode(event->key()); code && onKeyDown)
        onKeyDown(*code, gameModifiers(event->modifiers()));
    QListWidget::keyPressEvent(event);
}

void SoundTestList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    // After the focus change is complete: the list's own notice comes last
    // and would otherwise take the screen reader back from the item.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && currentIndex().isValid()) currentChanged(currentIndex(), QModelIndex());
    });
}

SoundTestWindow::SoundTestWindow(const Texts& texts) {
    setObjectName(QString::fromStdString(texts[Text::SoundTestWindowName]));
    setWindowTitle(QString::fromStdString(texts[Text::SoundTestTitle]));
    setWindowIcon(vaskelithIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    move(50, 50);
    resize(300, 300);
    list_ = new SoundTestList(texts, this);
    list_->setGeometry(50, 30, 200, 200);
    // Every way out (close box, Alt+F4, Escape) ends in finished().
    connect(this, &QDialog::finished, this, [this] {
        if (auto closed = std::exchange(onClosed, nullptr)) closed();
    });
}

}  // namespace vaskelith::qt
