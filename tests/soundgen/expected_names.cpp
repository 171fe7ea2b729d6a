/*
 * Lists, for the sound tests, every effect and music name the game can request. The effect names
 * are built by calling the same name-building functions the game calls, then topped up with fixed
 * lists of literal names. exitNames and hazardNames feed both expectedEffects and
 * maxEffectSeconds, so adding an exit or hazard changes both the expected set and its duration
 * bound. The returned effect list is not deduplicated, so callers must tolerate a name appearing
 * more than once.
 */
#include "expected_names.h"

#include <algorithm>

#include "sound/sound_names.h"

namespace vaskelith::soundgen::testing {

namespace {
// Appends each integer from from to to, inclusive, to stem; range("clip", 1, 5) gives clip1
// through clip5, and from greater than to gives an empty vector.
std::vector<std::string> range(const std::string& stem, int from, int to) {
    std::vector<std::string> v;
    for (int n = from; n <= to; ++n) v.push_back(stem + std::to_string(n));
    return v;
}

// Each tool is an effect on its own and is also combined with every exit through unlockSound;
// maxEffectSeconds walks this same array.
const char* const kTools[] = {"key", "card", "paper"};

}  // namespace

const std::vector<std::string>& exitNames() {
    // A function-local static, built on the first call and returned by reference; "step15" here
    // gets special treatment in maxEffectSeconds.
    static const std::vector<std::string> v = {"door1",       "door2",     "door3",      "door4",     "stairs1",
                                               "stairs2",     "stair1",    "enterwoods", "entersnow", "enterpipe",
                                               "enterground", "jumpwater", "box",        "drawer1",   "step15"};
    return v;
}

const std::vector<std::string>& hazardNames() {
    static const std::vector<std::string> v = {"fire", "electric", "acid", "whirlpool", "blade", "arrows"};
    return v;
}

// The effect names the game can ask for, built the way the game builds them.
std::vector<std::string> expectedEffects() {
    std::vector<std::string> v;
    // add appends a whole list with no check for repeats, so "sword", "barrier" and "cant", each
    // listed twice below, end up twice in v.
    auto add = [&v](const std::vector<std::string>& more) { v.insert(v.end(), more.begin(), more.end()); };
    // Both sound sets the level data uses, every floor a cell can have.
    for (int set = 0; set <= 1; ++set) {
        // Two sets times kFloorSounds floors gives 2 × kFloorSounds step names and as many
        // beep-step names.
        for (int floor = 0; floor < kFloorSounds; ++floor) {
            v.push_back(stepSound(set, floor));
            v.push_back(beepStepSound(set, floor));
        }
        add({jumpSound(set), beepJumpSound(set), hitWallSound(set)});
        for (const DropSound dropped : kDropSounds) v.push_back(dropSound(dropped, set));
    }
    // Enemies see up to 6 steps; the sound test plays an alarm 10 steps away.
    for (int d = 0; d <= 10; ++d) {
        // Each distance from 0 to 10 adds the plain alarm plus one name per entry of kAlarmSides:
        // 11 × (1 + sides) names.
        v.push_back(alarmSound(d));
        for (const AlarmSide side : kAlarmSides) v.push_back(alarmSound(d, side));
    }
    // Each hazard contributes its own name and its warning name.
    for (const auto& h : hazardNames()) add({h, hazardWarningSound(h)});
    const auto& exits = exitNames();
    add(exits);
    for (const char* tool : kTools) {
        v.push_back(tool);
        // One unlock name per exit for each tool: 3 tools × 15 exits = 45 names.
        for (const auto& e : exits) v.push_back(unlockSound(tool, e));
    }
    for (const char* sw : {"button", "click"}) add({switchOnSound(sw), switchOffSound(sw)});
    for (const char* w : {"dagger", "gun1", "gun2", "gun3", "gun4", "gun5", "gun6", "sword", "anticide", "bomb1"})
        add({attackHitSound(w), attackMissSound(w)});
    add({"sword", "gun", "bottle", "bomb", "drink", "assemble", "eat"});
    add(range("clip", 1, 5));
    add(range("atk", 1, 8));
    add({"atk10", "atk17", "atk26"});
    add({"die0", "die1", "die2", "die4", "die21", "die22", "die25", "die26", "die51"});
    add(range("die", 11, 13));
    add(range("die", 15, 18));
    add(range("die", 30, 34));
    add({"scene3", "button", "empty", "barrier", "ban", "nobullet", "cant", "lock1", "lock2", "getthing", "getarmor",
         "check", "change", "nochange", "convert", "save", "finish", "error", "heartbeat", "busytick"});
    // What a change of volume plays.
    add({kMusicVolumeSample, kEffectsVolumeSample});
    // The sound test window's list.
    add({"step10",   "beepstep10", "hitwall1", "barrier",  "cant",    "ban",   "alarm1", "alarm10",  "alarm5l",
         "alarm5r",  "alarm5u",    "alarm5d",  "gun1los",  "gun1suc", "atk1",  "die1",   "sword",    "gun",
         "getarmor", "getthing",   "empty",    "nobullet", "lock1",   "lock2", "wait",   "heartbeat"});
    return v;
}

std::vector<std::string> expectedMusic() {
    return {"js1",   "js2",   "js3",   "js4",   "woods", "river",     "wind",     "waterpipe",
            "boss1", "boss2", "boss3", "boss4", "wait",  "gamebegin", "gamefail", "gameover"};
}

double maxEffectSeconds(const std::string& name) {
    // Checks run from the longest bound down and the first match returns; anything unmatched falls
    // through to the default of 1.5 s.
    if (name == "scene3" || name == "wait") return 10.0;
    for (const auto& h : hazardNames())
        if (name == h || name == hazardWarningSound(h)) return 2.0;
    // For each exit, every tool's unlock name is tested too, so a name that matches nothing costs
    // 15 × 3 unlockSound builds before the default.
    for (const auto& e : exitNames()) {
        // An unlock is a long cue; the exit "step15" is also a footstep, where
        // the short bound holds.
        if (name == e && e != "step15") return 2.0;
        for (const char* tool : kTools)
            if (name == unlockSound(tool, e)) return 2.0;
    }
    // For example, "door1" returns 2.0, while "step15" skips the exit test and returns 1.5 unless
    // it equals some unlock name.
    return 1.5;
}

}  // namespace vaskelith::soundgen::testing
