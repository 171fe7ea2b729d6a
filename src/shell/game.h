#pragma once
// A running game: its state and the platform it speaks through. Every
// operation of the rules takes the Game it acts on.

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "shell/player_memory.h"
#include "types/type_tables.h"
#include "world/game_state.h"
#include "world/preferences.h"
#include "world/texts.h"

namespace vaskelith {

struct Game {
    // The content and the catalogue must be of the same language.
    Game(Platform& p, const Texts& t, const Content& c) : statePtr(createGameState(c)), s(*statePtr), platform(p), texts(t) {}
    explicit Game(Platform& p) : Game(p, builtInTexts(), builtInContent()) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    std::unique_ptr<GameState> statePtr;
    // The play; its content is s.content().
    GameState& s;
    // How the player wants the game heard and told.
    Preferences prefs;
    Platform& platform;
    // Every text the player reads or hears (content: never changed).
    const Texts& texts;
    // The file dialog 存取通用对话框 keeps its properties between uses.
    FileDialogRequest fileDialog;
    // The player has heard that the settings file cannot be used; said once.
    bool settingsProblemTold = false;
    // What the message line says when the player comes back to the main
    // window: leaving it empties the list, and coming back must not meet an
    // empty one.
    std::string messageLine;
    // What the message line says when no game runs: how to begin one, with
    // the keys of the menu (set at start-up from the menu table).
    std::string howToBegin;
    // The messages shown lately, oldest first (kMessageHistoryLength at
    // most), and the one the player last stepped to.
    std::deque<std::string> messageHistory;
    std::size_t historyAt = 0;
    // The player stopped the game: no enemy clock, no music, no play keys.
    bool paused = false;
    // The enemy clock's time left when the pause began, and whether the tick
    // after going on was that short remainder (the next ones are whole again).
    int enemyTickLeft = 0;
    bool shortEnemyTick = false;
    // What the player has met in the chapter: enemies, exits, hazards.
    PlayerMemory memory;
    // The sound test window's second list while it shows it: each item's
    // text and the sound it plays ("" for a group's heading). Empty while
    // the window shows its own list.
    std::vector<std::pair<std::string, std::string>> soundList;
};

}  // namespace vaskelith
