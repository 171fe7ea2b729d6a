// The smallest Qt Widgets program with what the game's window needs: one
// focused list box in a main window, activated as the game activates its
// own, showing the game's first item in Chinese so that both load the same
// font. bench/measure-window.sh runs it beside the game as the floor for
// resident memory and start-up time.
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("baseline");
    auto* list = new QListWidget(&window);
    list->addItem(QStringLiteral("游戏开始"));
    window.setCentralWidget(list);
    window.resize(640, 480);
    window.show();
    window.activateWindow();
    list->setFocus();
    return QApplication::exec();
}
