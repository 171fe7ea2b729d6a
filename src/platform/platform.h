#pragma once
// The one narrow interface between the game and the machine it runs on:
// windows, controls, menus, timers, dialogs, sound, files and randomness.
// The game only asks; the platform never decides a rule. Events travel the
// other way through the Dispatcher (commands/dispatcher.h).

#include <filesystem>
#include <optional>
#include <string>

namespace vaskelith {

class Dispatcher;

// Key codes and modifier states as the action list reports them to the game.
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyDelete = 46;
// Keys that no command of the key map uses yet; the desktop platform reports
// them under these codes.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyInsert = 45;
inline constexpr int kKeyF1 = 112;  // F1..F12 follow in order
inline constexpr int kKeyF5 = kKeyF1 + 4;
inline constexpr int kKeyF6 = kKeyF1 + 5;
inline constexpr int kKeyF7 = kKeyF1 + 6;
inline constexpr int kKeyF8 = kKeyF1 + 7;
inline constexpr int kKeyF9 = kKeyF1 + 8;
inline constexpr int kKeyF10 = kKeyF1 + 9;
// Letters and digits are reported as their upper-case character code.

inline constexpr int kNoModifier = 0;
inline constexpr int kCtrl = 1;
inline constexpr int kShift = 2;
// Any other combination (Ctrl+Shift, Alt, ...) is reported as this and
// matches no command.
inline constexpr int kOtherModifiers = 3;

enum class Control {
    MainWindow,
    ActionList,  // 行动列表框
    InfoWindow,
    InfoEdit,         // 信息编辑框
    SoundTestWindow,  // 试听
    SoundTestList,    // 试听列表框
};

enum class Timer { Player, Enemy };  // 玩家时钟, 敌人时钟

enum class MenuItem {
    NewGame,
    ContinueGame,
    SaveGame,
    SaveGameAs,
    ExitGame,
    TestGame,
    GameMusic,
    InstantInfo,
    MusicVolumeDown,
    MusicVolumeUp,
    EffectsVolumeDown,
    EffectsVolumeUp,
    HitPointReport,
    ExitsOnEntry,
    BusyTick,
    PauseGame,
    DirectSpeech,
    Language,
    RepeatMessage,
    PreviousMessage,
    NextMessage,
    FirstMessage,
    Enemies,
    Survey,
    NextLandmark,
    PreviousLandmark,
    Target,
    WayToTarget,
    ChapterInfo,
    Instructions,
    Guide,
    SoundTest,
    AllSounds,
    About,
};

// Properties of the game's one file dialog; they persist between uses.
struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string fileName;
    std::string filter;  // "描述(*.ext)|*.ext"
    std::string initialDirectory;
    std::string defaultExtension;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Events go to this dispatcher; timers report restarts to it.
    virtual void attach(Dispatcher* dispatcher) = 0;

    // Windows and controls.
    virtual void setCaption(Control window, const std::string& caption) = 0;
    virtual void setEnabled(Control control, bool enabled) = 0;
    virtual void setFocus(Control control) = 0;
    virtual void listClear(Control list) = 0;
    virtual void listAdd(Control list, const std::string& item) = 0;
    virtual void listSetCurrent(Control list, int index) = 0;
    virtual int listCurrent(Control list) const = 0;
    // Shows the info window modeless with this caption and text; its edit
    // box takes the focus.
    virtual void showInfoWindow(const std::string& title, const std::string& text) = 0;
    // Shows the sound test window modeless; its created event fills it.
    virtual void showSoundTestWindow() = 0;
    virtual void destroyMainWindow() = 0;

    // Menus.
    virtual void setMenuChecked(MenuItem item, bool checked) = 0;
    virtual bool menuChecked(MenuItem item) const = 0;
    virtual void setMenuVisible(MenuItem item, bool visible) = 0;

    // Timers: an interval of 0 stops the timer; any other value (re)starts it.
    virtual void setTimerInterval(Timer timer, int milliseconds) = 0;
    // Milliseconds until a running timer fires next; -1 when it is stopped
    // or the platform cannot tell.
    virtual int timerRemaining(Timer) const { return -1; }

    // Modal dialogs. messageBox returns true for OK.
    virtual bool messageBox(const std::string& text, const std::string& title, bool withCancel) = 0;
    // Returns nothing when the box is cancelled.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& initial, bool integer) = 0;
    // Returns the chosen file, or nothing when the dialog is cancelled.
    virtual std::optional<std::string> fileDialog(const FileDialogRequest& request) = 0;
    // Opens the file in the desktop's viewer; false when no viewer could be
    // started.
    virtual bool openInViewer(const std::filesystem::path& file) = 0;

    // Media. Effects never block and mix over each other; music replaces music.
    virtual void playWav(const std::filesystem::path& file) = 0;
    virtual void playMp3(const std::filesystem::path& file, int playCount) = 0;  // -1 = endless
    virtual void stopMusic() = 0;
    // The player's volumes, in percent of the level the files were mastered
    // at (0 silent, 100 as made); they hold until changed again. Music and
    // jingles follow the music volume, every effect the effects volume.
    virtual void setMusicVolume(int percent) = 0;
    virtual void setEffectsVolume(int percent) = 0;
    // Plays a WAV once as an effect, but at the music volume: how loud the
    // music will be, heard even while no music plays.
    virtual void playWavAtMusicVolume(const std::filesystem::path& file) = 0;
    // Cuts off every effect that is still sounding; the music is stopMusic's.
    virtual void stopEffects() {}
    // Waits inside the running handler without running other game handlers;
    // the window stays alive.
    virtual void wait(int milliseconds) = 0;

    // Speech through the system's speech service, for a player without a
    // screen reader. The first call connects; false when the service cannot
    // be reached (a platform without one), and then nothing is said. A new
    // text interrupts the one being spoken.
    virtual bool speak(const std::string& text) {
        (void)text;
        return false;
    }
    // Stops what is being said and lets the service go; the next speak
    // connects again.
    virtual void endSpeech() {}

    // Files.
    virtual std::filesystem::path runDirectory() const = 0;
    virtual std::filesystem::path workingDirectory() const = 0;
    virtual std::filesystem::path userDataDirectory() const = 0;
    // Empty when the player has none: no setting is read or kept.
    virtual std::filesystem::path userConfigDirectory() const = 0;
    virtual bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual bool deleteFile(const std::filesystem::path& file) = 0;

    // Randomness.
    virtual void seedRandomFromClock() = 0;
    virtual int randomInt(int low, int high) = 0;  // inclusive
};

}  // namespace vaskelith
