/*
 * Stands in for the desktop window, dialogs and audio when there is no display. Scripts and tests
 * drive it through pressKey, typeCharacter, chooseMenu, requestClose and advance, and they queue
 * dialog answers ahead of time. Each effect the game has on it becomes a transcript line stamped
 * with the virtual clock now_, which only advance moves. Input goes to the dispatcher only where
 * the real windows would accept it. After each step, runPosted delivers a pending change of
 * main-window activation once no dispatcher handler is running. Dialogs take queued answers oldest
 * first, and a script that leaves them unanswered too often ends the process.
 */
#include "platform/headless/headless_platform.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "commands/dispatcher.h"
#include "commands/menu_table.h"
#include "platform/files.h"
#include "world/utf8.h"

namespace vaskelith {

namespace fs = std::filesystem;

namespace {
// One transcript line per event: control characters would break the line.
std::string escapeLine(const std::string& text) {
    std::string out;
    // Only CR and LF become two-character escapes; every other byte, tabs included, passes through
    // as it is.
    for (char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// Encodes one code point as UTF-8 so that a typed character can be written into the transcript.
std::string utf8(char32_t c) {
    std::string out;
    appendUtf8(out, c);
    return out;
}
}  // namespace

const char* controlName(Control control) {
    switch (control) {
        case Control::MainWindow: return "mainwindow";
        case Control::ActionList: return "actionlist";
        case Control::InfoWindow: return "infowindow";
        case Control::InfoEdit: return "infoedit";
        case Control::SoundTestWindow: return "soundtest";
        case Control::SoundTestList: return "soundtestlist";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "?";
}

namespace {
// The keys the game has commands for, as transcripts and scripts spell them.
const std::pair<int, const char*> kKeyNames[] = {
    {kKeyUp, "Up"},         {kKeyDown, "Down"},     {kKeyLeft, "Left"},
    {kKeyRight, "Right"},   {kKeySpace, "Space"},   {kKeyEnter, "Enter"},
    {kKeyDelete, "Delete"}, {kKeyPageUp, "PageUp"}, {kKeyPageDown, "PageDown"},
    {kKeyHome, "Home"},     {kKeyEnd, "End"},
};
// F1 to F12 are taken as consecutive codes starting at kKeyF1.
constexpr int kFunctionKeys = 12;
}  // namespace

std::string keyName(int keyCode) {
    for (const auto& [code, name] : kKeyNames)
        if (code == keyCode) return name;
    // For example, kKeyF1 + 4 gives "F5". A code beyond F12 falls through to "?".
    if (keyCode >= kKeyF1 && keyCode < kKeyF1 + kFunctionKeys) return "F" + std::to_string(keyCode - kKeyF1 + 1);
    return "?";
}

std::optional<int> keyCodeNamed(const std::string& name) {
    // Function keys are matched by building each name, so "F12" maps back to kKeyF1 + 11. Matching
    // is exact, so "f12" or an unknown name gives nothing.
    for (int code = kKeyF1; code < kKeyF1 + kFunctionKeys; ++code)
        if (keyName(code) == name) return code;
    for (const auto& [code, known] : kKeyNames)
        if (name == known) return code;
    return std::nullopt;
}

HeadlessPlatform::HeadlessPlatform() : HeadlessPlatform(Options{}) {}

HeadlessPlatform::HeadlessPlatform(Options options) : options_(std::move(options)), random_(options_.seed) {
    // Design-time state of the windows: the action list starts disabled with
    // its one drawn item, and the settings start as the menu table says.
    enabled_[Control::ActionList] = false;
    // The selection starts on that single item, at index 0.
    lists_[Control::ActionList] = ListState{{texts()[Text::GameStartItem]}, 0};
    // Only checkable entries get a state; any other item reads as unchecked through menuChecked.
    for (const MenuEntry& entry : menuEntries())
        if (entry.checkable) checked_[entry.item] = entry.checkedAtStart;
}

void HeadlessPlatform::record(const std::string& kind, const std::string& text) {
    // At now_ 250, record("key", "Up") gives the line "250 key Up". An empty text adds nothing
    // after the kind.
    transcript_.push_back(std::to_string(now_) + " " + kind + (text.empty() ? "" : " " + escapeLine(text)));
}

std::string HeadlessPlatform::transcriptText() const {
    std::string out;
    // Every line, the last included, ends in a newline; an empty transcript gives an empty string.
    for (const std::string& line : transcript_) out += line + "\n";
    return out;
}

// --- Driving ---

void HeadlessPlatform::createMainWindow() {
    // The creation handler may leave an activation change pending; runPosted delivers it here.
    if (dispatcher_ != nullptr) dispatcher_->mainWindowCreated();
    runPosted();
}

void HeadlessPlatform::pressKey(int keyCode, int modifiers) {
    // Called even when the input is then dropped for a destroyed window or a missing dispatcher.
    inputArrived();
    if (mainDestroyed_ || dispatcher_ == nullptr) return;
    // 1 is written "Ctrl+", 2 "Shift+" and 0 nothing; any other modifier value is written
    // "Other+".
    const char* prefix = modifiers == 1 ? "Ctrl+" : modifiers == 2 ? "Shift+" : modifiers == 0 ? "" : "Other+";
    record("key", prefix + keyName(keyCode));
    // While the sound test is open, its window gets every key and the action list gets none.
    if (soundTestOpen_) {
        dispatcher_->soundTestKeyDown(keyCode, modifiers);
        // The list box moves its own selection with the arrow keys.
        ListState& list = lists_[Control::SoundTestList];
        // The selection moves one step and stops at either end of the list; with a modifier held
        // it stays where it is.
        if (modifiers == 0 && keyCode == 40 && list.current + 1 < static_cast<int>(list.items.size())) ++list.current;
        if (modifiers == 0 && keyCode == 38 && list.current > 0) --list.current;
    } else if (isEnabled(Control::ActionList) && isEnabled(Control::MainWindow)) {
        dispatcher_->actionKeyDown(keyCode, modifiers);
    }
    runPosted();
}

void HeadlessPlatform::typeCharacter(char32_t character) {
    inputArrived();
    if (mainDestroyed_ || dispatcher_ == nullptr) return;
    record("char", utf8(character));
    // Characters follow the same rule as keys and never go to the sound test.
    if (!soundTestOpen_ && isEnabled(Control::ActionList) && isEnabled(Control::MainWindow))
        dispatcher_->actionCharacter(character);
    runPosted();
}

void HeadlessPlatform::chooseMenu(MenuItem item) {
    inputArrived();
    if (mainDestroyed_ || dispatcher_ == nullptr) return;
    // The menu choice is recorded even when it is then refused.
    record("menu", vaskelith::caption(texts(), item));
    // A disabled main window (the sound test is open) takes no menu commands,
    // and neither does a hidden item.
    if (isEnabled(Control::MainWindow) && menuVisible(item)) dispatcher_->menuChosen(item);
    runPosted();
}

void HeadlessPlatform::requestClose() {
    inputArrived();
    if (mainDestroyed_ || dispatcher_ == nullptr) return;
    record("close", "mainwindow");
    // Only a dispatcher that agrees to close destroys the window, and destroying it also stops
    // both timers.
    if (dispatcher_->closeRequested()) destroyMainWindow();
    runPosted();
}

void HeadlessPlatform::closeInfoWindow() {
    if (!infoOpen_) return;
    infoOpen_ = false;
    record("window", "info closed");
    // The main window gets activation back only if the sound test is not still open over it.
    if (!soundTestOpen_) activateMainWindowLater();
    runPosted();
}

void HeadlessPlatform::closeSoundTestWindow() {
    if (!soundTestOpen_) return;
    soundTestOpen_ = false;
    record("window", "soundtest closed");
    // The dispatcher hears of the close before the main window's reactivation is queued.
    if (dispatcher_ != nullptr) dispatcher_->soundTestDestroyed();
    activateMainWindowLater();
    runPosted();
}

void HeadlessPlatform::queueAnswer(const std::string& answer) {
    inputArrived();
    // takeAnswer uses queued answers oldest first.
    answers_.push_back(answer);
}

void HeadlessPlatform::advance(int milliseconds) {
    // Fires each timer due up to the target, earliest first, one firing per pass. Example from
    // now_ 0, with player every 100 and enemy every 150, advance(300): player fires at 100, enemy
    // at 150, player at 200, then player and enemy both at 300, and now_ ends at 300.
    const long long target = now_ + milliseconds;
    for (;;) {
        TimerState* next = nullptr;
        Timer which = Timer::Player;
        // On equal due times the player clock goes first.
        if (playerTimer_.interval > 0 && playerTimer_.due <= target) {
            next = &playerTimer_;
        }
        if (enemyTimer_.interval > 0 && enemyTimer_.due <= target && (next == nullptr || enemyTimer_.due < next->due)) {
            next = &enemyTimer_;
            which = Timer::Enemy;
        }
        if (next == nullptr) break;
        // Keeps now_ from ever moving backwards.
        if (next->due > now_) now_ = next->due;
        // The next due time counts from the scheduled time, not from now_, so firings stay evenly
        // spaced.
        next->due += next->interval;
        // The handler may stop or restart either timer, or destroy the window. Both states are
        // read again on every pass, so the loop follows those changes.
        if (dispatcher_ != nullptr) dispatcher_->timerFired(which);
        runPosted();
    }
    // Once nothing more fires, the clock still moves on to the target.
    if (target > now_) now_ = target;
}

// --- Reading ---

bool HeadlessPlatform::isEnabled(Control control) const {
    const auto found = enabled_.find(control);
    // A control never set reads as enabled.
    return found == enabled_.end() ? true : found->second;
}

std::vector<std::string> HeadlessPlatform::listItems(Control list) const {
    const auto found = lists_.find(list);
    return found == lists_.end() ? std::vector<std::string>{} : found->second.items;
}

int HeadlessPlatform::timerInterval(Timer timer) const {
    return timer == Timer::Player ? playerTimer_.interval : enemyTimer_.interval;
}

long long HeadlessPlatform::untilTimer(Timer timer) const {
    const TimerState& state = timer == Timer::Player ? playerTimer_ : enemyTimer_;
    // Gives -1 for a stopped timer; otherwise the milliseconds left, 0 when the timer is due now.
    return state.interval > 0 ? state.due - now_ : -1;
}

bool HeadlessPlatform::menuVisible(MenuItem item) const {
    const auto found = visible_.find(item);
    // An item never set reads as visible.
    return found == visible_.end() ? true : found->second;
}

std::string HeadlessPlatform::caption(Control window) const {
    const auto found = captions_.find(window);
    return found == captions_.end() ? std::string{} : found->second;
}

// --- Platform ---

void HeadlessPlatform::setCaption(Control window, const std::string& caption) {
    captions_[window] = caption;
    record("caption", std::string(controlName(window)) + " " + caption);
}

void HeadlessPlatform::setEnabled(Control control, bool enabled) {
    enabled_[control] = enabled;
    record(enabled ? "enable" : "disable", controlName(control));
}

void HeadlessPlatform::setFocus(Control control) {
    focus_ = control;
    record("focus", controlName(control));
}

// Resets the list to a default ListState and records nothing.
void HeadlessPlatform::listClear(Control list) { lists_[list] = ListState{}; }

void HeadlessPlatform::listAdd(Control list, const std::string& item) {
    lists_[list].items.push_back(item);
    // Items added to the action list are the game's messages and are recorded as such.
    if (list == Control::ActionList)
        record("message", item);
    else
        record("item", std::string(controlName(list)) + " " + item);
}

void HeadlessPlatform::listSetCurrent(Control list, int index) {
    ListState& state = lists_[list];
    // An index outside the items leaves the selection as it was.
    if (index >= 0 && index < static_cast<int>(state.items.size())) state.current = index;
}

int HeadlessPlatform::listCurrent(Control list) const {
    const auto found = lists_.find(list);
    // Gives -1 for a list never touched.
    return found == lists_.end() ? -1 : found->second.current;
}

void HeadlessPlatform::showInfoWindow(const std::string& title, const std::string& text) {
    infoOpen_ = true;
    infoTitle_ = title;
    infoText_ = text;
    // Focus moves to the info text without a focus line in the transcript, unlike setFocus.
    focus_ = Control::InfoEdit;
    record("info", title + " | " + text);
    deactivateMainWindowLater();
}

void HeadlessPlatform::showSoundTestWindow() {
    soundTestOpen_ = true;
    record("window", "soundtest open");
    // The dispatcher hears of the new window before the main window's deactivation is queued.
    if (dispatcher_ != nullptr) dispatcher_->soundTestCreated();
    deactivateMainWindowLater();
}

void HeadlessPlatform::destroyMainWindow() {
    // A second destroy is ignored. The first clears both timers, so advance fires nothing
    // afterwards.
    if (mainDestroyed_) return;
    mainDestroyed_ = true;
    playerTimer_ = {};
    enemyTimer_ = {};
    record("window", "main destroyed");
}

void HeadlessPlatform::setMenuChecked(MenuItem item, bool checked) {
    checked_[item] = checked;
    record("check", vaskelith::caption(texts(), item) + (checked ? " on" : " off"));
}

bool HeadlessPlatform::menuChecked(MenuItem item) const {
    const auto found = checked_.find(item);
    // An item never set reads as unchecked.
    return found != checked_.end() && found->second;
}

void HeadlessPlatform::setMenuVisible(MenuItem item, bool visible) {
    visible_[item] = visible;
    record(visible ? "show" : "hide", vaskelith::caption(texts(), item));
}

void HeadlessPlatform::setTimerInterval(Timer timer, int milliseconds) {
    TimerState& state = timer == Timer::Player ? playerTimer_ : enemyTimer_;
    // Zero or a negative value stops the timer. A positive interval restarts it from now_: 500 at
    // now_ 1200 is next due at 1700.
    state.interval = milliseconds > 0 ? milliseconds : 0;
    state.due = now_ + state.interval;
    // The dispatcher is told of every restart, a stop included.
    if (dispatcher_ != nullptr) dispatcher_->timerRestarted(timer);
    const char* name = timer == Timer::Player ? "player" : "enemy";
    record("timer", std::string(name) + (state.interval > 0 ? " " + std::to_string(state.interval) : " stop"));
}

std::optional<std::string> HeadlessPlatform::takeAnswer() {
    if (answers_.empty()) {
        // Counts dialogs met with no answer queued. Past 100, the process calls onStall, writes a
        // line to stderr and ends with status 3 through std::_Exit, which runs no destructors or
        // atexit handlers.
        if (++unansweredDialogs_ > 100) {
            const std::string why = "a dialog keeps asking and no answer is queued (last: " +
                                    (transcript_.empty() ? std::string("-") : transcript_.back()) + ")";
            if (options_.onStall) options_.onStall(why);
            std::fprintf(stderr, "vaskelith: script stalled: %s\n", why.c_str());
            std::_Exit(3);
        }
        return std::nullopt;
    }
    std::string answer = answers_.front();
    answers_.pop_front();
    return answer;
}

bool HeadlessPlatform::messageBox(const std::string& text, const std::string& title, bool withCancel) {
    // A modal box takes the activation from the main window while it is open.
    deactivateMainWindowNow();
    const std::optional<std::string> answer = takeAnswer();
    // Only the answer "cancel" declines; no answer, or any other text, counts as OK.
    const bool ok = !(answer && *answer == "cancel");
    const std::string shown = (title.empty() ? "" : "(" + title + ") ") + text;
    if (withCancel)
        record("msgbox", shown + (ok ? " -> ok" : " -> cancel"));
    else
        record("msgbox", shown);
    // Without a Cancel button the box returns true and the answer is not recorded.
    return withCancel ? ok : true;
}

std::optional<std::string> HeadlessPlatform::inputBox(const std::string& prompt, const std::string& title,
                                                      const std::string& initial, bool integer) {
    (void)integer;
    deactivateMainWindowNow();
    std::optional<std::string> answer = takeAnswer();
    // With no answer queued, the box reads as cancelled.
    if (answer && *answer == "cancel") answer.reset();
    // OK pressed without typing confirms what the box was opened with.
    if (answer && *answer == "ok") answer = initial;
    const std::string shown = (title.empty() ? "" : "(" + title + ") ") + prompt;
    record("input", shown + " -> " + (answer ? *answer : std::string("cancel")));
    return answer;
}

std::optional<std::string> HeadlessPlatform::fileDialog(const FileDialogRequest& request) {
    deactivateMainWindowNow();
    std::optional<std::string> answer = takeAnswer();
    if (answer && *answer == "cancel") answer.reset();
    // The answer "file slot1" gives "slot1"; an answer without the prefix is taken whole.
    if (answer && answer->rfind("file ", 0) == 0) answer = answer->substr(5);
    // With defaultExtension "sav", "slot1" becomes "slot1.sav" and "slot1.txt" is left alone.
    if (answer && !request.defaultExtension.empty() && fs::path(*answer).extension().empty())
        *answer += "." + request.defaultExtension;
    record("file", std::string(request.save ? "save " : "open ") + request.title + " -> " +
                       (answer ? *answer : std::string("cancel")));
    return answer;
}

bool HeadlessPlatform::openInViewer(const fs::path& file) {
    // Paths are recorded relative to the run directory, so transcripts do not depend on where the
    // game lies.
    const std::string name = file.lexically_relative(options_.runDirectory).generic_string();
    record("open", options_.desktopViewer ? name : name + " -> no viewer");
    return options_.desktopViewer;
}

std::string HeadlessPlatform::soundName(const fs::path& file, const char* folder) const {
    // A file inside a folder of that name is recorded by its stem, so "x/sounds/door.wav" is
    // written "door"; any other path is written whole.
    if (file.parent_path().filename() == folder) return file.stem().string();
    return file.string();
}

void HeadlessPlatform::playWav(const fs::path& file) { record("sound", soundName(file, "sounds")); }

void HeadlessPlatform::playMp3(const fs::path& file, int playCount) {
    // Any negative count is written "loop", 1 is written "once", and any other count as its
    // number.
    const std::string count = playCount < 0 ? "loop" : playCount == 1 ? "once" : std::to_string(playCount);
    record("music", soundName(file, "music") + " " + count);
}

void HeadlessPlatform::stopMusic() { record("music", "stop"); }

void HeadlessPlatform::setMusicVolume(int percent) { record("volume", "music " + std::to_string(percent)); }
void HeadlessPlatform::setEffectsVolume(int percent) { record("volume", "effects " + std::to_string(percent)); }

void HeadlessPlatform::playWavAtMusicVolume(const fs::path& file) {
    record("sound", soundName(file, "sounds") + " at music volume");
}

void HeadlessPlatform::stopEffects() { record("effects", "stop"); }

bool HeadlessPlatform::speak(const std::string& text) {
    // Without the speech option the text is not recorded, and the caller gets false.
    if (!options_.speechService) {
        record("speech", "unreachable");
        return false;
    }
    record("speak", text);
    return true;
}

void HeadlessPlatform::endSpeech() { record("speech", "end"); }

void HeadlessPlatform::wait(int milliseconds) {
    record("wait", std::to_string(milliseconds));
    // The wait moves virtual time and fires due timers before afterWait runs.
    advance(milliseconds);
    if (afterWait) afterWait(milliseconds);
}

// File copies and deletions act on the real disk, not on the transcript.
bool HeadlessPlatform::copyFile(const fs::path& from, const fs::path& to) { return copyLocalFile(from, to); }
bool HeadlessPlatform::deleteFile(const fs::path& file) { return deleteLocalFile(file); }

// The headless random source is always the seeded one, so that a recorded
// script draws the same passwords every time it is replayed.
void HeadlessPlatform::seedRandomFromClock() {}

int HeadlessPlatform::randomInt(int low, int high) {
    // Both bounds are inclusive, as std::uniform_int_distribution takes them.
    std::uniform_int_distribution<int> distribution(low, high);
    return distribution(random_);
}

void HeadlessPlatform::deactivateMainWindowNow() {
    mainActive_ = false;
    // The dispatcher hears of the deactivation at once, before the dialog takes its answer.
    if (dispatcher_ != nullptr) dispatcher_->mainWindowDeactivated();
    // The main window is the active one again once the dialog has closed and
    // its handler returned, unless a window opened meanwhile keeps it.
    activateMainWindowLater();
}

void HeadlessPlatform::runPosted() {
    // Nothing is delivered while a dispatcher handler runs; the change waits for a runPosted call
    // made after that handler returns.
    if (dispatcher_ != nullptr && dispatcher_->handlerRunning()) return;
    if (!postedActive_ || mainDestroyed_) return;
    const bool active = *postedActive_;
    // The pending change is consumed whether or not it is then delivered.
    postedActive_.reset();
    // Activating an already active window is dropped, but a deactivation is delivered even when
    // the window is already inactive.
    if (active == mainActive_ && active) return;
    mainActive_ = active;
    // mainActive_ is updated even when there is no dispatcher to tell.
    if (dispatcher_ == nullptr) return;
    if (active)
        dispatcher_->mainWindowActivated();
    else
        dispatcher_->mainWindowDeactivated();
}

}  // namespace vaskelith
