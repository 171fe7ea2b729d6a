#include "platform/qt/main_window.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QString>
#include <QTimer>

#include "commands/menu_table.h"
#include "platform/qt/icon.h"
#include "platform/qt/key_translation.h"

namespace vaskelith::qt {

ActionList::ActionList(const Texts& texts, QWidget* parent) : QListWidget(parent) {
    setObjectName(QString::fromStdString(texts[Text::ActionListName]));
    setAccessibleName(QString::fromStdString(texts[Text::ActionListName]));
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ActionList::keyPressEvent(QKeyEvent* event) {
    // Tab still leaves the list, as in any window.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        QListWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (takenAhead(*event) || !takesKeys_) return;
    forward(*event);
}

void ActionList::forward(const QKeyEvent& event) {
    if (const auto code = gameKeyCode(event.key()); code && onKeyDown)
        onKeyDown(*code, gameModifiers(event.modifiers()));
    if (onCharacter)
        for (char32_t c : typedCharacters(event)) onCharacter(c);
}

bool ActionList::takeAhead(const QKeyEvent& event) {
    if (!takesKeys_ || event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) return false;
    if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier)) return false;
    KeyTakenAhead taken{event.key(), event.modifiers(), event.nativeScanCode(), event.isAutoRepeat(), {}};
    taken.age.start();
    takenAhead_.push_back(taken);
    forward(event);
    return true;
}

bool ActionList::takenAhead(const QKeyEvent& event) {
    // A key the screen reader kept for itself never comes back; its entry
    // goes once it is older than any the bridge still holds.
    constexpr qint64 kBridgeHoldsAtMostMs = 2000;
    while (!takenAhead_.empty() && takenAhead_.front().age.elapsed() > kBridgeHoldsAtMostMs) takenAhead_.pop_front();
    for (auto it = takenAhead_.begin(); it != takenAhead_.end(); ++it) {
        if (it->key == event.key() && it->modifiers == event.modifiers() && it->scanCode == event.nativeScanCode() &&
            it->autoRepeat == event.isAutoRepeat()) {
            takenAhead_.erase(it);
            return true;
        }
    }
    return false;
}

void ActionList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    // After the focus change is complete: the list's own notice comes last
    // and would otherwise take the screen reader back from the item.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && currentIndex().isValid()) currentChanged(currentIndex(), QModelIndex());
    });
}

MainWindow::MainWindow(const Texts& texts) : texts_(texts) {
    setObjectName(QString::fromStdString(texts[Text::MainWindowName]));
    setWindowIcon(vaskelithIcon());
    move(50, 50);
    resize(800, 300);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    actionList_ = new ActionList(texts, central);
    actionList_->setGeometry(50, 74, 700, 100);
    actionList_->addItem(QString::fromStdString(texts[Text::GameStartItem]));
    // An item that can be focused is always the current one, so that a
    // screen reader never lands on a list without a selection.
    actionList_->setCurrentRow(0);
    actionList_->setTakesKeys(false);

    playerClock_ = new QTimer(this);
    playerClock_->setObjectName(QString::fromStdString(texts[Text::PlayerClockName]));
    enemyClock_ = new QTimer(this);
    enemyClock_->setObjectName(QString::fromStdString(texts[Text::EnemyClockName]));
    for (QTimer* clock : {playerClock_, enemyClock_}) {
        clock->setTimerType(Qt::PreciseTimer);
        const Timer which = clock == playerClock_ ? Timer::Player : Timer::Enemy;
        connect(clock, &QTimer::timeout, this, [this, which] {
            if (onTimer) onTimer(which);
        });
    }

    buildMenus();
}

void MainWindow::buildMenus() {
    std::map<QString, QMenu*> menus;
    for (const MenuEntry& entry : menuEntries()) {
        const QString menuCaption = QString::fromStdString(texts_[entry.menu]);
        QMenu*& menu = menus[menuCaption];
        if (menu == nullptr) menu = menuBar()->addMenu(menuCaption);
        QString caption = QString::fromStdString(texts_[entry.caption]);
        // After a tab the menu shows the key in its shortcut column.
        if (entry.keyHint != nullptr) caption += u'\t' + QString::fromUtf8(entry.keyHint);
        QAction* action = menu->addAction(caption);
        if (entry.shortcutLetter != 0)
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + (entry.shortcutLetter - 'A'))));
        if (entry.checkable) {
            action->setCheckable(true);
            action->setChecked(entry.checkedAtStart);
            checked_[entry.item] = entry.checkedAtStart;
        }
        actions_[entry.item] = action;
        const MenuItem item = entry.item;
        connect(action, &QAction::triggered, this, [this, action, item] {
            if (action->isCheckable()) {
                const QSignalBlocker blocker(action);
                action->setChecked(checked(item));
            }
            if (onMenu) onMenu(item);
        });
    }
}

bool MainWindow::checked(MenuItem item) const {
    const auto found = checked_.find(item);
    return found != checked_.end() && found->second;
}

void MainWindow::setChecked(MenuItem item, bool checked) {
    checked_[item] = checked;
    actions_.at(item)->setChecked(checked);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (destroyed_) {
        event->accept();
        return;
    }
    // Asking destroys the window when the player agrees; either way this
    // close itself is not the one that ends the program.
    if (onCloseRequested && onCloseRequested())
        event->accept();
    else
        event->ignore();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Only a real loss of activation empties the message line: an event
    // that arrives late, when the window is active again, must not leave
    // the focused list empty. Coming back fills it again.
    if (event->type() != QEvent::ActivationChange || destroyed_) return;
    if (!isActiveWindow()) {
        if (onDeactivated) onDeactivated();
    } else if (onActivated) {
        onActivated();
    }
}

}  // namespace vaskelith::qt
