#include "platform/qt/application.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include "platform/qt/main_window.h"

namespace vaskelith::qt {

namespace {
// The widget an event is for: the bridge sends the keys it held to the
// window they came from.
QWidget* widgetOf(QObject* receiver) {
    if (auto* widget = qobject_cast<QWidget*>(receiver)) return widget;
    if (auto* window = qobject_cast<QWindow*>(receiver))
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window) return top;
    return nullptr;
}

// An Alt key that the bridge delivers again (not from the window system, so
// not spontaneous) to a window other than the open menu: it was pressed
// before the menu opened, and the menu would take it for a new Alt that
// closes it.
bool lateAltFromBeforeTheMenu(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    if (event->spontaneous()) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Alt && key != Qt::Key_AltGr && key != Qt::Key_Meta) return false;
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr) return false;
    QWidget* widget = widgetOf(receiver);
    return widget != popup && (widget == nullptr || !popup->isAncestorOf(widget));
}
}  // namespace

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    if (lateAltFromBeforeTheMenu(receiver, event)) return true;
    // A release that went to another program's window is never seen here.
    if (event->type() == QEvent::ApplicationStateChange && applicationState() != Qt::ApplicationActive)
        screenReaderModifierDown_ = false;
    // Straight from the window system to the window, before the bridge's
    // filter (shortcuts have been offered the key by then).
    const bool press = event->type() == QEvent::KeyPress;
    if ((press || event->type() == QEvent::KeyRelease) && event->spontaneous() && receiver->isWindowType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Insert || key->key() == Qt::Key_CapsLock) {
            screenReaderModifierDown_ = press;
        } else if (press && !screenReaderModifierDown_ && activePopupWidget() == nullptr &&
                   activeModalWidget() == nullptr) {
            auto* list = dynamic_cast<ActionList*>(focusWidget());
            if (list != nullptr && list->isActiveWindow() && list->window()->windowHandle() == receiver)
                list->takeAhead(*key);
        }
    }
    return QApplication::notify(receiver, event);
}

}  // namespace vaskelith::qt
