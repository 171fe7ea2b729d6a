#pragma once
// Every event from the platform enters the game here. Handlers never
// interleave: an event that arrives while a handler runs (during one of its
// modal dialogs or waits) is not run inside it. Keys and menu commands that
// arrive then are dropped, as a held key's repeats are; a timer that fires
// then is held back and delivered once the handler has returned, unless the
// handler restarted or stopped that timer meanwhile.

#include <cstdint>

#include "platform/platform.h"

namespace vaskelith {

struct Game;

class Dispatcher {
public:
    explicit Dispatcher(Game& game);

    void mainWindowCreated();
    // Returns true when the window may close.
    bool closeRequested();
    void mainWindowDeactivated();
    void mainWindowActivated();
    void actionKeyDown(int keyCode, int modifiers);
    void actionCharacter(char32_t character);
    void timerFired(Timer timer);
    void menuChosen(MenuItem item);
    void soundTestCreated();
    void soundTestKeyDown(int keyCode, int modifiers);
    void soundTestDestroyed();

    // Called by the platform whenever a timer's interval is set.
    void timerRestarted(Timer timer);
    bool handlerRunning() const { return running_; }

private:
    template <typename F>
    bool run(F&& handler);
    void flushHeldTimers();

    Game& game_;
    bool running_ = false;
    bool heldPlayer_ = false;
    bool heldEnemy_ = false;
};

}  // namespace vaskelith
