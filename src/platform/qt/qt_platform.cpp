#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QTimer>
#include <system_error>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "commands/dispatcher.h"
#include "platform/files.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/info_window.h"
#include "platform/qt/main_window.h"
#include "platform/qt/sound_test_window.h"

namespace vaskelith::qt {

namespace fs = std::filesystem;

QtPlatform::QtPlatform(AudioOutput& audio, const Texts& texts) : QtPlatform(audio, noSpeech_, texts) {}

QtPlatform::QtPlatform(AudioOutput& audio, SpeechOutput& speech, const Texts& texts)
    : audio_(audio),
      texts_(texts),
      speech_(speech),
      runDirectory_(programRunDirectory()),
      random_(std::random_device{}()) {}

QtPlatform::~QtPlatform() {
    // The game and its dispatcher may be gone already: windows that report
    // their own destruction (deactivation, focus) must not reach them.
    dispatcher_ = nullptr;
    delete soundTest_.data();
    delete info_.data();
}

void QtPlatform::showMainWindow() {
    main_ = std::make_unique<MainWindow>(texts_);
    MainWindow& w = *main_;
    w.actionList()->onKeyDown = [this](int code, int modifiers) {
        if (dispatcher_ != nullptr) dispatcher_->actionKeyDown(code, modifiers);
    };
    w.actionList()->onCharacter = [this](char32_t c) {
        if (dispatcher_ != nullptr) dispatcher_->actionCharacter(c);
    };
    w.onMenu = [this](MenuItem item) {
        if (dispatcher_ != nullptr) dispatcher_->menuChosen(item);
    };
    w.onTimer = [this](Timer which) {
        if (dispatcher_ != nullptr) dispatcher_->timerFired(which);
    };
    w.onDeactivated = [this] {
        if (dispatcher_ != nullptr) dispatcher_->mainWindowDeactivated();
    };
    w.onActivated = [this] {
        if (dispatcher_ != nullptr) dispatcher_->mainWindowActivated();
    };
    w.onCloseRequested = [this] {
        if (dispatcher_ == nullptr || !dispatcher_->closeRequested()) return false;
        destroyMainWindow();
        return true;
    };
    // The created event comes before the window is mapped, so that the
    // screen reader meets it with its caption already set.
    if (dispatcher_ != nullptr) dispatcher_->mainWindowCreated();
    if (mainDestroyed_) return;
    w.show();
    w.activateWindow();
}

int QtPlatform::run() {
    if (main_ == nullptr || mainDestroyed_) return 0;
    return QApplication::exec();
}

QWidget* QtPlatform::widget(Control control) const {
    switch (control) {
        case Control::MainWindow: return main_.get();
        case Control::ActionList: return main_ ? main_->actionList() : nullptr;
        case Control::InfoWindow: return info_;
        case Control::InfoEdit: return info_ ? info_->edit() : nullptr;
        case Control::SoundTestWindow: return soundTest_;
        case Control::SoundTestList: return soundTest_ ? soundTest_->list() : nullptr;
    }
    return nullptr;
}

QListWidget* QtPlatform::list(Control control) const {
    if (control != Control::ActionList && control != Control::SoundTestList) return nullptr;
    return static_cast<QListWidget*>(widget(control));
}

QWidget* QtPlatform::dialogParent() const {
    // The main window, which lives as long as the game; while the sound
    // test has it disabled, a dialog on it would be disabled too.
    if (main_ != nullptr && !mainDestroyed_ && main_->isVisible() && main_->isEnabled()) return main_.get();
    return QApplication::activeWindow();
}

void QtPlatform::setCaption(Control window, const std::string& caption) {
    if (QWidget* w = widget(window)) w->setWindowTitle(QString::fromStdString(caption));
}

void QtPlatform::setEnabled(Control control, bool enabled) {
    if (control == Control::ActionList) {
        if (main_ != nullptr) main_->actionList()->setTakesKeys(enabled);
        return;
    }
    if (QWidget* w = widget(control)) w->setEnabled(enabled);
}

void QtPlatform::setFocus(Control control) {
    QWidget* w = widget(control);
    if (w == nullptr) return;
    QWidget* window = w->window();
    if (window->isVisible() && !window->isActiveWindow()) {
        window->raise();
        window->activateWindow();
    }
    w->setFocus(Qt::OtherFocusReason);
}

void QtPlatform::listClear(Control control) {
    if (QListWidget* l = list(control)) l->clear();
}

void QtPlatform::listAdd(Control control, const std::string& item) {
    if (QListWidget* l = list(control)) l->addItem(QString::fromStdString(item));
}

void QtPlatform::listSetCurrent(Control control, int index) {
    QListWidget* l = list(control);
    if (l == nullptr || index < 0 || index >= l->count()) return;
    // Selecting and focusing the new item is what the screen reader speaks.
    l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

int QtPlatform::listCurrent(Control control) const {
    const QListWidget* l = list(control);
    return l == nullptr ? -1 : l->currentRow();
}

void QtPlatform::showInfoWindow(const std::string& title, const std::string& text) {
    if (info_ == nullptr) {
        info_ = new InfoWindow(texts_);
        // As an owned window would, the info window hands the activation
        // back to the main window when it closes; otherwise the keyboard
        // would be left with no window at all on a desktop without a
        // window manager.
        QObject::connect(info_, &QDialog::finished, info_, [this] {
            if (mainDestroyed_ || main_ == nullptr || !main_->isVisible() || soundTest_ != nullptr) return;
            main_->raise();
            main_->activateWindow();
        });
    }
    info_->fill(title, text);
    info_->show();
    info_->raise();
    info_->activateWindow();
    info_->edit()->setFocus(Qt::OtherFocusReason);
}

void QtPlatform::showSoundTestWindow() {
    if (soundTest_ != nullptr) {
        soundTest_->raise();
        soundTest_->activateWindow();
        return;
    }
    soundTest_ = new SoundTestWindow(texts_);
    soundTest_->list()->onKeyDown = [this](int code, int modifiers) {
        if (dispatcher_ != nullptr) dispatcher_->soundTestKeyDown(code, modifiers);
    };
    soundTest_->onClosed = [this] {
        if (dispatcher_ != nullptr && !mainDestroyed_) dispatcher_->soundTestDestroyed();
    };
    if (dispatcher_ != nullptr) dispatcher_->soundTestCreated();
    soundTest_->show();
    soundTest_->activateWindow();
}

void QtPlatform::destroyMainWindow() {
    if (mainDestroyed_ || main_ == nullptr) return;
    mainDestroyed_ = true;
    main_->markDestroyed();
    main_->timer(Timer::Player)->stop();
    main_->timer(Timer::Enemy)->stop();
    if (info_) info_->close();
    if (soundTest_) soundTest_->close();
    main_->hide();
    QCoreApplication::exit(0);
}

void QtPlatform::setMenuChecked(MenuItem item, bool checked) {
    if (main_) main_->setChecked(item, checked);
}

bool QtPlatform::menuChecked(MenuItem item) const { return main_ && main_->checked(item); }

void QtPlatform::setMenuVisible(MenuItem item, bool visible) {
    if (main_) main_->action(item)->setVisible(visible);
}

void QtPlatform::setTimerInterval(Timer timer, int milliseconds) {
    if (main_ == nullptr) return;
    QTimer* clock = main_->timer(timer);
    if (milliseconds > 0 && !mainDestroyed_) {
        clock->start(milliseconds);
    } else {
        clock->stop();
    }
    if (dispatcher_ != nullptr) dispatcher_->timerRestarted(timer);
}

int QtPlatform::timerRemaining(Timer timer) const {
    if (main_ == nullptr || mainDestroyed_) return -1;
    return main_->timer(timer)->remainingTime();
}

void QtPlatform::afterModalDialog(const QPointer<QWidget>& parent) {
    // The window the dialog belonged to gets the keyboard back even where no
    // window manager hands the activation on.
    if (parent == nullptr || mainDestroyed_ || !parent->isVisible() || QApplication::activeWindow() != nullptr) return;
    parent->activateWindow();
}

bool QtPlatform::messageBox(const std::string& text, const std::string& title, bool withCancel) {
    const QPointer<QWidget> parent = dialogParent();
    const bool ok = runMessageBox(texts_, parent, text, title, withCancel);
    afterModalDialog(parent);
    return ok;
}

std::optional<std::string> QtPlatform::inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& initial, bool /*integer*/) {
    const QPointer<QWidget> parent = dialogParent();
    std::optional<std::string> answer = runInputBox(texts_, parent, prompt, title, initial);
    afterModalDialog(parent);
    return answer;
}

std::optional<std::string> QtPlatform::fileDialog(const FileDialogRequest& request) {
    const QPointer<QWidget> parent = dialogParent();
    std::optional<std::string> answer = runFileDialog(texts_, parent, request);
    // The style's drawings of the dialog's buttons, lists and icons stay in
    // Qt's pixmap cache (0.3 MB); the main window draws its few again.
    QPixmapCache::clear();
#ifdef __GLIBC__
    // The dialog's widgets, file list and icons are freed by now, but the C
    // library keeps the memory; handed back before a load or save derives
    // its key (7 MB more), it no longer adds to the game's peak.
    malloc_trim(0);
#endif
    afterModalDialog(parent);
    return answer;
}

bool QtPlatform::openInViewer(const fs::path& file) { return openWithViewer(viewer_, file); }

void QtPlatform::playWav(const fs::path& file) { audio_.playEffect(file); }
void QtPlatform::playMp3(const fs::path& file, int playCount) { audio_.playMusic(file, playCount); }
void QtPlatform::stopMusic() { audio_.stopMusic(); }
void QtPlatform::setMusicVolume(int percent) { audio_.setMusicVolume(percent); }
void QtPlatform::setEffectsVolume(int percent) { audio_.setEffectsVolume(percent); }
void QtPlatform::playWavAtMusicVolume(const fs::path& file) { audio_.playEffectAtMusicVolume(file); }
void QtPlatform::stopEffects() { audio_.stopEffects(); }
bool QtPlatform::speak(const std::string& text) { return speech_.speak(text); }
void QtPlatform::endSpeech() { speech_.stop(); }

void QtPlatform::wait(int milliseconds) {
    // The windows keep painting and answering the screen reader; what the
    // player does meanwhile reaches the dispatcher, which holds it back.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

fs::path QtPlatform::runDirectory() const { return runDirectory_; }

fs::path QtPlatform::workingDirectory() const {
    std::error_code error;
    return fs::current_path(error);
}

fs::path QtPlatform::userDataDirectory() const { return defaultUserDataDirectory(); }
fs::path QtPlatform::userConfigDirectory() const { return defaultUserConfigDirectory(); }

bool QtPlatform::copyFile(const fs::path& from, const fs::path& to) { return copyLocalFile(from, to); }
bool QtPlatform::deleteFile(const fs::path& file) { return deleteLocalFile(file); }

void QtPlatform::seedRandomFromClock() { random_.seed(std::random_device{}()); }

int QtPlatform::randomInt(int low, int high) {
    std::uniform_int_distribution<int> distribution(low, high);
    return distribution(random_);
}

}  // namespace vaskelith::qt
