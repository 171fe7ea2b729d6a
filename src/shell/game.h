#pragma once
// A running game: its state and the platform it speaks through. Every
// operation of the rules takes the Game it acts on.

#include <memory>

#include "platform/platform.h"
#include "world/game_state.h"

namespace vaskelith {

struct Game {
    explicit Game(Platform& p) : statePtr(createGameState()), s(*statePtr), platform(p) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    std::unique_ptr<GameState> statePtr;
    GameState& s;
    Platform& platform;
    // The file dialog 存取通用对话框 keeps its properties between uses.
    FileDialogRequest fileDialog;
    // The player has heard that the settings file cannot be used; said once.
    bool settingsProblemTold = false;
};

}  // namespace vaskelith
