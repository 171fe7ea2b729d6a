#include "expected_names.hpp"

#include <algorithm>

namespace sgtest {

namespace {
std::vector<std::string> range(const std::string& stem, int from, int to, const std::string& suffix = "") {
    std::vector<std::string> v;
    for (int n = from; n <= to; ++n) v.push_back(stem + std::to_string(n) + suffix);
    return v;
}

}  // namespace

const std::vector<std::string>& exitNames() {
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
    auto add = [&v](const std::vector<std::string>& more) { v.insert(v.end(), more.begin(), more.end()); };
    add(range("step", 0, 19));
    add(range("beepstep", 0, 19));
    for (const char* s : {"beepjump", "jump", "hitwall", "dumpweapon", "dumpthing", "dumparmor", "dumpwater"})
        add(range(s, 0, 1));
    for (const char* dir : {"", "r", "l", "u", "d"}) add(range("alarm", 0, 10, dir));
    for (const auto& h : hazardNames()) {
        v.push_back(h);
        v.push_back(h + "0");
    }
    const auto& exits = exitNames();
    add(exits);
    for (const char* tool : {"key", "card", "paper"}) {
        v.push_back(tool);
        for (const auto& e : exits) v.push_back(tool + e);
    }
    for (const char* sw : {"button", "click"}) {
        v.push_back(std::string(sw) + "on");
        v.push_back(std::string(sw) + "off");
    }
    for (const char* w : {"dagger", "gun1", "gun2", "gun3", "gun4", "gun5", "gun6", "sword", "anticide", "bomb1"}) {
        v.push_back(std::string(w) + "suc");
        v.push_back(std::string(w) + "los");
    }
    add({"sword", "gun", "bottle", "bomb", "drink", "assemble", "eat"});
    add(range("clip", 1, 5));
    add(range("atk", 1, 8));
    add({"atk10", "atk17", "atk26"});
    add({"die0", "die1", "die2", "die4", "die21", "die22", "die25", "die26", "die51"});
    add(range("die", 11, 13));
    add(range("die", 15, 18));
    add(range("die", 30, 34));
    add({"scene3", "button", "empty", "barrier", "ban", "nobullet", "cant", "lock1", "lock2", "getthing", "getarmor",
         "check", "change", "nochange", "convert", "save", "finish", "error"});
    // The sound test window's list.
    add({"step10",   "beepstep10", "hitwall1", "barrier",  "cant",    "ban",   "alarm1", "alarm10", "alarm5l",
         "alarm5r",  "alarm5u",    "alarm5d",  "gun1los",  "gun1suc", "atk1",  "die1",   "sword",   "gun",
         "getarmor", "getthing",   "empty",    "nobullet", "lock1",   "lock2", "wait"});
    return v;
}

std::vector<std::string> expectedMusic() {
    return {"js1",   "js2",   "js3",   "js4",   "woods", "river",     "wind",     "waterpipe",
            "boss1", "boss2", "boss3", "boss4", "wait",  "gamebegin", "gamefail", "gameover"};
}

double maxEffectSeconds(const std::string& name) {
    if (name == "scene3" || name == "wait") return 10.0;
    for (const auto& h : hazardNames())
        if (name == h || name == h + "0") return 2.0;
    for (const auto& e : exitNames()) {
        if (e == "step15") continue;  // also a footstep: the short bound holds
        if (name == e || name == "key" + e || name == "card" + e || name == "paper" + e) return 2.0;
    }
    for (const char* tool : {"key", "card", "paper"})
        if (name == std::string(tool) + "step15") return 2.0;
    return 1.5;
}

}  // namespace sgtest
