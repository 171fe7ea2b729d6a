#include "commands/dispatcher.h"

#include <utility>

#include "chapters/pause.h"
#include "combat/enemy_clock.h"
#include "commands/key_map.h"
#include "commands/menus.h"
#include "commands/startup.h"
#include "shell/busy.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "sound/sound_test.h"

namespace vaskelith {

Dispatcher::Dispatcher(Game& game) : game_(game) {}

template <typename F>
bool Dispatcher::run(F&& handler) {
    if (running_) return false;
    running_ = true;
    std::forward<F>(handler)();
    running_ = false;
    flushHeldTimers();
    return true;
}

void Dispatcher::flushHeldTimers() {
    // Each held tick runs as a handler of its own, so it may hold back
    // further ticks; the loop delivers those too.
    while (heldPlayer_ || heldEnemy_) {
        const Timer next = heldPlayer_ ? Timer::Player : Timer::Enemy;
        (next == Timer::Player ? heldPlayer_ : heldEnemy_) = false;
        timerFired(next);
    }
}

void Dispatcher::mainWindowCreated() {
    run([&] { mainWindowSetUp(game_); });
}

bool Dispatcher::closeRequested() {
    bool mayClose = false;
    run([&] { mayClose = closeQuery(game_); });
    return mayClose;
}

void Dispatcher::mainWindowDeactivated() {
    // Not a game handler: emptying the message line is safe at any moment,
    // and a dialog opened by a handler deactivates the window too.
    clearActionList(game_);
}

void Dispatcher::mainWindowActivated() {
    // Not a game handler either: the window comes back between the dialogs
    // of one handler too, and the list must not stay empty then.
    restoreMessageLine(game_);
}

void Dispatcher::actionKeyDown(int keyCode, int modifiers) {
    run([&] { keyDown(game_, keyCode, modifiers); });
}

void Dispatcher::actionCharacter(char32_t character) {
    run([&] { characterInput(game_, character); });
}

void Dispatcher::timerFired(Timer timer) {
    if (running_) {
        (timer == Timer::Player ? heldPlayer_ : heldEnemy_) = true;
        return;
    }
    run([&] {
        if (timer == Timer::Player)
            endOfBusyTime(game_);
        else {
            wholeEnemyTicksAgain(game_);
            enemyTick(game_);
        }
    });
}

void Dispatcher::menuChosen(MenuItem item) {
    run([&] { menuCommand(game_, item); });
}

void Dispatcher::soundTestCreated() {
    // Runs inside the handler of the menu command that opened the window.
    soundTestWindowCreated(game_);
}

void Dispatcher::soundTestKeyDown(int keyCode, int modifiers) {
    run([&] { soundTestKey(game_, keyCode, modifiers); });
}

void Dispatcher::soundTestDestroyed() { soundTestWindowDestroyed(game_); }

void Dispatcher::timerRestarted(Timer timer) { (timer == Timer::Player ? heldPlayer_ : heldEnemy_) = false; }

}  // namespace vaskelith
