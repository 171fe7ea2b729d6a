#pragma once
// The desktop platform: Qt 6 Widgets for the windows, menus, clocks and
// dialogs, an AudioOutput for the sound. Every event it sees goes to the
// dispatcher; it decides nothing about the game.

#include <QPointer>
#include <memory>
#include <random>
#include <utility>

#include "platform/audio_output.h"
#include "platform/platform.h"
#include "platform/qt/info_window.h"
#include "platform/qt/main_window.h"
#include "platform/qt/sound_test_window.h"
#include "platform/qt/viewer.h"
#include "platform/speech_output.h"

class QListWidget;
class QWidget;

#include "world/texts.h"

namespace vaskelith::qt {

class QtPlatform : public Platform {
public:
    // The audio output (and the speech output) and a QApplication must
    // outlive the platform. Without a speech output direct speech is refused.
    // The windows, menus and dialogs speak the texts of the catalogue.
    explicit QtPlatform(AudioOutput& audio, const Texts& texts = builtInTexts());
    QtPlatform(AudioOutput& audio, SpeechOutput& speech, const Texts& texts = builtInTexts());
    ~QtPlatform() override;

    // Creates the main window, runs its created event and shows it.
    void showMainWindow();
    // Runs the event loop until the main window is destroyed; returns the
    // program's exit code.
    int run();

    // The windows as they are now (null when not open), for tests and tools.
    MainWindow* mainWindow() const { return main_.get(); }
    InfoWindow* infoWindow() const { return info_; }
    SoundTestWindow* soundTestWindow() const { return soundTest_; }
    bool mainWindowDestroyed() const { return mainDestroyed_; }
    // The program that opens the help texts (xdg-open unless a test says).
    void setViewerOpener(ViewerOpener opener) { viewer_ = std::move(opener); }

    void attach(Dispatcher* dispatcher) override { dispatcher_ = dispatcher; }
    void setCaption(Control window, const std::string& caption) override;
    void setEnabled(Control control, bool enabled) override;
    void setFocus(Control control) override;
    void listClear(Control list) override;
    void listAdd(Control list, const std::string& item) override;
    void listSetCurrent(Control list, int index) override;
    int listCurrent(Control list) const override;
    void showInfoWindow(const std::string& title, const std::string& text) override;
    void showSoundTestWindow() override;
    void destroyMainWindow() override;
    void setMenuChecked(MenuItem item, bool checked) override;
    bool menuChecked(MenuItem item) const override;
    void setMenuVisible(MenuItem item, bool visible) override;
    void setTimerInterval(Timer timer, int milliseconds) override;
    int timerRemaining(Timer timer) const override;
    bool messageBox(const std::string& text, const std::string& title, bool withCancel) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title, const std::string& initial,
                                        bool integer) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
    bool openInViewer(const std::filesystem::path& file) override;
    void playWav(const std::filesystem::path& file) override;
    void playMp3(const std::filesystem::path& file, int playCount) override;
    void stopMusic() override;
    void setMusicVolume(int percent) override;
    void setEffectsVolume(int percent) override;
    void playWavAtMusicVolume(const std::filesystem::path& file) override;
    void stopEffects() override;
    bool speak(const std::string& text) override;
    void endSpeech() override;
    void wait(int milliseconds) override;
    std::filesystem::path runDirectory() const override;
    std::filesystem::path workingDirectory() const override;
    std::filesystem::path userDataDirectory() const override;
    std::filesystem::path userConfigDirectory() const override;
    bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool deleteFile(const std::filesystem::path& file) override;
    void seedRandomFromClock() override;
    int randomInt(int low, int high) override;

private:
    QWidget* widget(Control control) const;
    QListWidget* list(Control control) const;
    // The window a modal dialog belongs to: the one the player is in.
    QWidget* dialogParent() const;
    void afterModalDialog(const QPointer<QWidget>& parent);

    AudioOutput& audio_;
    const Texts& texts_;
    NoSpeech noSpeech_;
    SpeechOutput& speech_;
    // Looked up once: every sound asks for it.
    std::filesystem::path runDirectory_;
    Dispatcher* dispatcher_ = nullptr;
    std::unique_ptr<MainWindow> main_;
    QPointer<InfoWindow> info_;
    QPointer<SoundTestWindow> soundTest_;
    bool mainDestroyed_ = false;
    ViewerOpener viewer_;
    std::mt19937 random_;
};

}  // namespace vaskelith::qt
