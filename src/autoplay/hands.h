#pragma once
// What the automatic player may do and know. It acts only as a player does,
// one line of the simulator's script at a time (a key, a character, a menu
// item, a dialog answer, a wait), so that everything it plays can be
// replayed; and it looks at the game as a sighted tester with the map would.

#include <string>
#include <vector>

#include "world/game_state.h"
#include "world/texts.h"

namespace vaskelith {

class Hands {
public:
    virtual ~Hands() = default;

    // Runs one line of the script language (a comment does nothing).
    virtual void act(const std::string& line) = 0;
    virtual const GameState& state() const = 0;
    // The texts the game speaks: the menu lines of the script name items
    // by their captions.
    virtual const Texts& texts() const = 0;
    // The game's clock, in milliseconds since the program started.
    virtual long long now() const = 0;
    // Milliseconds until the player's busy time ends (0 when idle), and
    // until the enemy clock ticks next (-1 while it is stopped).
    virtual int untilIdle() const = 0;
    virtual int untilEnemyTick() const = 0;
    // The transcript lines ("TIME KIND TEXT") the game produced since the
    // last call.
    virtual std::vector<std::string> heard() = 0;
    // A fresh program, standing at its start screen.
    virtual void restart() = 0;
};

}  // namespace vaskelith
