#pragma once
// A real game on the real Qt windows (offscreen), with the sound recorded
// and a way to answer the modal dialogs the game opens.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/dispatcher.h"
#include "platform/audio_output.h"
#include "platform/qt/qt_platform.h"
#include "shell/game.h"

namespace vaskelith::qt::testing {

class RecordingAudio : public AudioOutput {
public:
    void playEffect(const std::filesystem::path& file) override { effects.push_back(file); }
    void playMusic(const std::filesystem::path& file, int playCount) override {
        music.push_back(file.stem().string() + " " + std::to_string(playCount));
    }
    void stopMusic() override { music.push_back("stop"); }
    void setMusicVolume(int percent) override { volumes.push_back("music " + std::to_string(percent)); }
    void setEffectsVolume(int percent) override { volumes.push_back("effects " + std::to_string(percent)); }
    void playEffectAtMusicVolume(const std::filesystem::path& file) override {
        volumes.push_back("sample " + file.stem().string());
    }
    void stopEffects() override { effects.emplace_back("<stop>"); }

    std::vector<std::string> effectNames() const {
        std::vector<std::string> names;
        for (const auto& file : effects) names.push_back(file.stem().string());
        return names;
    }

    std::vector<std::filesystem::path> effects;
    std::vector<std::string> music;
    std::vector<std::string> volumes;
};

// What a dialog showed when it was answered.
struct SeenDialog {
    QString className;
    QString title;
    QString text;
};

// Answers the next modal dialog as soon as it is up: `answer` receives the
// dialog and must close it (click a button, reject...).
inline void answerNextDialog(std::vector<SeenDialog>& seen, std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        SeenDialog d{QString::fromUtf8(modal->metaObject()->className()), modal->windowTitle(), {}};
        if (const auto* box = qobject_cast<QMessageBox*>(modal)) d.text = box->text();
        seen.push_back(d);
        answer(modal);
    });
    poll->start(5);
}

// Clicks the dialog's button with this caption.
inline std::function<void(QWidget*)> clickButton(const QString& caption) {
    return [caption](QWidget* dialog) {
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->text() == caption) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button " << caption.toStdString();
        if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
    };
}

class QtGameTest : public ::testing::Test {
protected:
    QtGameTest() : platform(audio), game(platform), dispatcher(game) {
        platform.attach(&dispatcher);
        platform.showMainWindow();
    }

    MainWindow& main() { return *platform.mainWindow(); }
    ActionList& actionList() { return *main().actionList(); }

    // Makes the main window the active one, as the player's desktop would.
    bool activateMain() {
        main().activateWindow();
        return QTest::qWaitForWindowActive(&main());
    }

    std::vector<QString> items(QListWidget& list) {
        std::vector<QString> out;
        for (int i = 0; i < list.count(); ++i) out.push_back(list.item(i)->text());
        return out;
    }

    RecordingAudio audio;
    QtPlatform platform;
    Game game;
    Dispatcher dispatcher;
};

}  // namespace vaskelith::qt::testing
