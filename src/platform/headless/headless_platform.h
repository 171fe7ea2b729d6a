#pragma once
// The platform without a screen or a sound card: a virtual millisecond
// clock, scripted answers for every dialog, and a transcript of everything
// the game asks for. Tests and the simulator run the whole game on it.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "world/texts.h"

namespace vaskelith {

class HeadlessPlatform : public Platform {
public:
    struct Options {
        std::filesystem::path runDirectory = ".";
        std::filesystem::path workingDirectory = ".";
        std::filesystem::path userDataDirectory = "./userdata";
        // None by default: a session keeps no settings unless given a place
        // of its own, so that no run reads what another left behind.
        std::filesystem::path userConfigDirectory;
        unsigned seed = 1;
        // Whether the desktop can start a viewer for the help texts.
        bool desktopViewer = true;
        // Whether the system's speech service can be reached. What it would
        // say is a transcript line "speak TEXT".
        bool speechService = true;
        // Called when the game keeps showing dialogs that no queued answer
        // answers (the difficulty box asks until it gets 1, 2 or 3): the
        // script can never go on. The default prints why and ends the process.
        std::function<void(const std::string& why)> onStall;
        // The language of the windows and menus; the game of the session
        // is played in the same.
        Language language = Language::Chinese;
    };

    HeadlessPlatform();
    explicit HeadlessPlatform(Options options);

    // --- Driving the game, as a player would ---
    // A key on the focused list: the sound test list while that window is
    // open, otherwise the action list (ignored while it is disabled).
    void pressKey(int keyCode, int modifiers);
    void typeCharacter(char32_t character);
    void chooseMenu(MenuItem item);
    void requestClose();  // the close box / Alt+F4
    void closeInfoWindow();
    void closeSoundTestWindow();
    void createMainWindow();
    // Queues the answer for the next dialog: "ok", "cancel", a typed text,
    // or "file PATH".
    void queueAnswer(const std::string& answer);
    // Advances the virtual clock, firing the due timers in order.
    void advance(int milliseconds);

    // The catalogue the windows and menus speak.
    const Texts& texts() const { return builtInTexts(options_.language); }
    Language language() const { return options_.language; }

    // --- Reading what happened ---
    long long now() const { return now_; }
    const std::vector<std::string>& transcript() const { return transcript_; }
    std::string transcriptText() const;
    void clearTranscript() { transcript_.clear(); }
    bool isEnabled(Control control) const;
    std::vector<std::string> listItems(Control list) const;
    int timerInterval(Timer timer) const;
    // Milliseconds until the timer fires next; -1 while it is stopped.
    long long untilTimer(Timer timer) const;
    bool menuVisible(MenuItem item) const;
    bool infoWindowOpen() const { return infoOpen_; }
    bool soundTestWindowOpen() const { return soundTestOpen_; }
    bool mainWindowDestroyed() const { return mainDestroyed_; }
    bool mainWindowActive() const { return mainActive_; }
    Control focus() const { return focus_; }
    std::string caption(Control window) const;
    std::string infoTitle() const { return infoTitle_; }
    std::string infoText() const { return infoText_; }

    // --- Platform ---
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
    int timerRemaining(Timer timer) const override { return static_cast<int>(untilTimer(timer)); }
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
    std::filesystem::path runDirectory() const override { return options_.runDirectory; }
    std::filesystem::path workingDirectory() const override { return options_.workingDirectory; }
    std::filesystem::path userDataDirectory() const override { return options_.userDataDirectory; }
    std::filesystem::path userConfigDirectory() const override { return options_.userConfigDirectory; }
    bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool deleteFile(const std::filesystem::path& file) override;
    void seedRandomFromClock() override;
    int randomInt(int low, int high) override;

    void record(const std::string& kind, const std::string& text);

    // Tests only: runs at the end of every wait, while the waiting handler is
    // still running, to send events into the middle of it.
    std::function<void(int milliseconds)> afterWait;

private:
    struct TimerState {
        int interval = 0;
        long long due = 0;
    };
    struct ListState {
        std::vector<std::string> items;
        int current = -1;
    };

    std::optional<std::string> takeAnswer();
    // Every input event resets the count of dialogs left unanswered.
    void inputArrived() { unansweredDialogs_ = 0; }
    // A modeless window takes the activation away from the main window once
    // the running handler has returned; closing the last window or a modal
    // dialog gives it back then.
    void deactivateMainWindowLater() { postedActive_ = false; }
    void activateMainWindowLater() { postedActive_ = true; }
    // A modal dialog takes the activation at once.
    void deactivateMainWindowNow();
    void runPosted();
    std::string soundName(const std::filesystem::path& file, const char* folder) const;

    Options options_;
    Dispatcher* dispatcher_ = nullptr;
    long long now_ = 0;
    std::vector<std::string> transcript_;
    std::deque<std::string> answers_;
    std::map<Control, bool> enabled_;
    std::map<Control, ListState> lists_;
    std::map<Control, std::string> captions_;
    std::map<MenuItem, bool> checked_;
    std::map<MenuItem, bool> visible_;
    TimerState playerTimer_;
    TimerState enemyTimer_;
    Control focus_ = Control::ActionList;
    bool infoOpen_ = false;
    bool soundTestOpen_ = false;
    bool mainDestroyed_ = false;
    bool mainActive_ = true;
    std::optional<bool> postedActive_;
    std::string infoTitle_;
    std::string infoText_;
    std::mt19937 random_;
    int unansweredDialogs_ = 0;
};

// Names used in transcripts and scripts.
const char* controlName(Control control);
std::string keyName(int keyCode);
// The code of a key name that keyName gives; nothing for an unknown name.
std::optional<int> keyCodeNamed(const std::string& name);

}  // namespace vaskelith
