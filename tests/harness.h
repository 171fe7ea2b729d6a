#pragma once
// A whole game on the headless platform, with helpers to build a tiny area,
// press keys and read what the game said and played.

#include <filesystem>
#include <string>
#include <vector>

#include "sim/headless_session.h"

namespace vaskelith::testing {

// A fresh, empty folder for the running test, named after the kind of test,
// the process and the test, so that parallel runs never share one; it is
// removed when the test has passed.
std::filesystem::path scratchDirectory(const std::string& kind);
// Options whose settings file lives in that folder and saves in its "data".
HeadlessPlatform::Options configIn(const std::filesystem::path& dir);

class Harness : public HeadlessSession {
public:
    Harness();
    explicit Harness(HeadlessPlatform::Options options);

    GameState& s;
    Preferences& prefs;

    // Builds area 1 as a width x height area of one terrain, makes it the
    // current area, places the player and brings the game to life as a
    // chapter start would (type tables filled, keys enabled, clocks set).
    AreaRecord& startInArea(int width, int height, int playerX, int playerY, int floorSound = 2, int stepTime = 200,
                            int soundSet = 0);

    void key(int keyCode, int modifiers = 0) { platform.pressKey(keyCode, modifiers); }
    void character(char32_t c) { platform.typeCharacter(c); }
    void menu(MenuItem item) { platform.chooseMenu(item); }
    void answer(const std::string& a) { platform.queueAnswer(a); }
    void advance(int ms) { platform.advance(ms); }
    // Runs simulator script lines.
    void script(const std::string& lines);

    // The transcript lines of one kind ("sound", "message", ...), text only,
    // since the last clear.
    std::vector<std::string> said(const std::string& kind) const;
    std::vector<std::string> sounds() const { return said("sound"); }
    std::vector<std::string> messages() const { return said("message"); }
    // The message line as the player would hear it now.
    std::string messageLine() const;
    void clear() { platform.clearTranscript(); }
};

}  // namespace vaskelith::testing
