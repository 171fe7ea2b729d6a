#pragma once
// A whole game on the headless platform, wired and started: the main window
// has been created, so the game stands at its start screen.

#include "commands/dispatcher.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"
#include "types/type_tables.h"

namespace vaskelith {

struct HeadlessSession {
    explicit HeadlessSession(HeadlessPlatform::Options options = {})
        : platform(std::move(options)),
          game(platform, platform.texts(), builtInContent(platform.language())),
          dispatcher(game) {
        platform.attach(&dispatcher);
        platform.createMainWindow();
    }
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    HeadlessPlatform platform;
    Game game;
    Dispatcher dispatcher;
};

}  // namespace vaskelith
