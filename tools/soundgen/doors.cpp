// Exits, unlocking and switches. An exit tells what kind of passage it is
// (a door, stairs, a ladder, woods, snow, a pipe, water); an unlock is the
// tool's own action (key turning, card accepted, code typed) joined to it.
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "soundgen/recipes.h"

namespace vaskelith::soundgen {

namespace {

Mono creak(double seconds, double hz, double rate, Rng& rng) {
    // Stick-slip friction: a pulse train whose rate wanders, through a body.
    Mono m(samplesFor(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < m.size(); ++i) {
        double t = secondsOf(i);
        double r = rate * (1.0 + 0.35 * std::sin(kTwoPi * 2.3 * t) + 0.1 * rng.bipolar());
        phase += r / kRate;
        if (phase >= 1.0) {
            phase -= 1.0;
            m[i] = 1.0f;
        }
    }
    Mono body = m;
    bandpass(body, hz, 6);
    Mono body2 = m;
    bandpass(body2, hz * 2.7, 8);
    mixInto(body, body2, 0.0, 0.5);
    scale(body, 8.0);
    envAR(body, 0.05, 0.08);
    return body;
}

Mono doorThud(double hz, Rng& rng) {
    Mono m = modal(0.35, {{hz, 1.0, 0.07}, {hz * 2.2, 0.5, 0.05}, {hz * 4.1, 0.2, 0.03}});
    mixInto(m, noiseHit(0.1, 600, 0.8, 0.02, rng), 0.0, 0.8);
    return m;
}

Mono handle(Rng& rng) {
    Mono m = modal(0.12, {{1900, 0.4, 0.02}, {3100, 0.2, 0.015}});
    mixInto(m, noiseHit(0.03, 3000, 2, 0.004, rng), 0.0, 0.6);
    mixInto(m, modal(0.1, {{1500, 0.4, 0.02}}), 0.08, 0.8);
    return m;
}

Mono stepsRun(int count, double gap, bool up, int floor, Rng& rng) {
    Mono m;
    for (int k = 0; k < count; ++k) {
        Mono s = footstep(floor, rng);
        // Going up the steps sound slightly brighter each time; down, darker.
        double f = up ? 1500 + 500 * k : 3500 - 500 * k;
        highpass(s, up ? f * 0.15 : 60);
        if (!up) lowpass(s, f);
        mixInto(m, s, gap * k, 0.7 + 0.1 * (up ? k : count - k));
    }
    return m;
}

Stereo hall(const Mono& m, double wet = 0.3) {
    return addRoom(m, RoomSpec{.size = 0.65, .damping = 0.45, .scale = 0.8, .wet = wet, .tail = 0.45});
}

Mono splash(double seconds, Rng& rng) {
    Mono s = whiteNoise(seconds, rng);
    sweepBandpass(
        s, [](double t) { return 500 + 3000 * std::min(1.0, t / 0.1); }, 0.8);
    envPoints(s, {{0.0, 0.0}, {0.015, 1.0}, {0.15, 0.6}, {seconds, 0.0}});
    Mono low = brownNoise(seconds, rng);
    lowpass(low, 400);
    envPerc(low, 0.01, 0.15);
    mixInto(s, low, 0.0, 1.0);
    for (int k = 0; k < 8; ++k) {
        double f0 = rng.range(400, 1000);
        Mono b = tone(0.04, [f0](double t) { return f0 * (1.0 + 22.0 * t); });
        envPerc(b, 0.002, 0.012);
        mixInto(s, b, rng.range(0.1, seconds * 0.8), 0.3);
    }
    return s;
}

}  // namespace

Stereo exitSound(const std::string& name, Rng& rng) {
    if (name == "door1") {  // a wooden door: latch, short creak, shut
        Mono m = handle(rng);
        mixInto(m, creak(0.4, 700, 55, rng), 0.12, 0.35);
        mixInto(m, doorThud(120, rng), 0.62, 1.0);
        return hall(m, 0.2);
    }
    if (name == "door2") {  // a heavy metal door: clank, grinding swing, boom
        Mono m = metal(0.3, 480, 0.06, rng, 5);
        mixInto(m, creak(0.5, 420, 35, rng), 0.1, 0.4);
        Mono boom = doorThud(75, rng);
        mixInto(boom, metal(0.5, 210, 0.15, rng, 5), 0.0, 0.4);
        mixInto(m, boom, 0.65, 1.1);
        return hall(m, 0.3);
    }
    if (name == "door3") {  // a mechanical door: servo whir and air hiss
        Mono whir = tone(
            0.8, [](double t) { return 180 + 220 * std::min(1.0, t / 0.3); }, Wave::Saw);
        lowpass(whir, 1500);
        envPoints(whir, {{0.0, 0.0}, {0.1, 0.6}, {0.7, 0.6}, {0.8, 0.0}});
        Mono hiss = whiteNoise(0.5, rng);
        highpass(hiss, 3000);
        envPerc(hiss, 0.01, 0.12);
        mixInto(whir, hiss, 0.0, 0.6);
        mixInto(whir, doorThud(160, rng), 0.8, 0.7);
        return hall(whir, 0.2);
    }
    if (name == "door4") {  // an old door: a long, slow creak
        Mono m = handle(rng);
        mixInto(m, creak(0.9, 520, 22, rng), 0.08, 0.6);
        mixInto(m, doorThud(100, rng), 1.0, 0.8);
        return hall(m, 0.25);
    }
    if (name == "stairs1") return hall(stepsRun(5, 0.18, true, 2, rng));
    if (name == "stairs2") return hall(stepsRun(5, 0.17, false, 6, rng));
    if (name == "stair1") {  // a metal ladder, rung by rung
        Mono m;
        for (int k = 0; k < 5; ++k) {
            Mono rung = metal(0.3, 620 + 30 * k, 0.08, rng, 5);
            mixInto(rung, noiseHit(0.03, 2500, 1.5, 0.005, rng), 0.0, 0.6);
            mixInto(m, rung, 0.2 * k, 0.6);
        }
        return hall(m);
    }
    if (name == "enterwoods") {  // leaves brushing aside, a bird
        Mono m = whiteNoise(1.0, rng);
        bandpass(m, 3800, 0.6);
        envPoints(m, {{0.0, 0.0}, {0.2, 0.6}, {0.6, 0.5}, {1.0, 0.0}});
        for (int k = 0; k < 3; ++k) mixInto(m, footstep(9, rng), 0.1 + 0.3 * k, 0.8);
        for (int k = 0; k < 3; ++k) {
            Mono chirp = tone(0.07, [k](double t) { return 3200 + 400 * k + 9000 * t; });
            envPerc(chirp, 0.005, 0.025);
            mixInto(m, chirp, 0.7 + 0.09 * k, 0.25);
        }
        return addRoom(m, RoomSpec{.size = 0.5, .damping = 0.6, .wet = 0.15, .tail = 0.3});
    }
    if (name == "entersnow") {  // a gust, then crunching steps
        Mono wind = pinkNoise(1.2, rng);
        sweepBandpass(
            wind, [](double t) { return 500 + 900 * std::sin(kPi * t / 1.2); }, 2.0);
        envPoints(wind, {{0.0, 0.0}, {0.4, 1.0}, {1.2, 0.0}});
        scale(wind, 2.0);
        for (int k = 0; k < 3; ++k) mixInto(wind, footstep(1, rng), 0.25 + 0.3 * k, 0.8);
        return toStereo(wind);
    }
    if (name == "enterpipe") {  // hollow metal: steps ring inside a tube
        Mono m;
        for (int k = 0; k < 3; ++k) mixInto(m, footstep(7, rng), 0.25 * k, 0.8);
        Mono out = m;
        for (int k = 1; k <= 6; ++k) mixInto(out, m, 0.011 * k, std::pow(0.7, k));
        bandpass(out, 900, 0.8);
        return hall(out, 0.35);
    }
    if (name == "enterground") {  // down into the earth: scrape, rumble
        Mono scrape = whiteNoise(0.9, rng);
        lowpass(scrape, 1200);
        envPoints(scrape, {{0.0, 0.0}, {0.2, 0.6}, {0.5, 0.4}, {0.9, 0.0}});
        Mono rumble = brownNoise(1.2, rng);
        lowpass(rumble, 150);
        envPoints(rumble, {{0.0, 0.0}, {0.4, 1.0}, {1.2, 0.0}});
        mixInto(scrape, rumble, 0.0, 1.5);
        for (int k = 0; k < 3; ++k) mixInto(scrape, footstep(0, rng), 0.3 + 0.25 * k, 0.5);
        return hall(scrape, 0.35);
    }
    if (name == "jumpwater") return toStereo(splash(1.1, rng));
    if (name == "box") {  // a chest lid: creak up, heavy clunk
        Mono m = creak(0.35, 900, 60, rng);
        mixInto(m, doorThud(180, rng), 0.4, 0.9);
        mixInto(m, metal(0.2, 1250, 0.04, rng, 4), 0.4, 0.2);
        return toStereo(m);
    }
    if (name == "drawer1") {  // a wooden drawer sliding out
        Mono slide = whiteNoise(0.4, rng);
        bandpass(slide, 1300, 1.2);
        shape(slide, [](double t) {
            return std::sin(kPi * std::min(1.0, t / 0.4)) * (0.7 + 0.3 * std::sin(kTwoPi * 40 * t));
        });
        mixInto(slide, doorThud(260, rng), 0.4, 0.6);
        return toStereo(slide);
    }
    throw std::logic_error("no exit sound " + name);
}

namespace {

Mono toolPrefix(const std::string& tool, Rng& rng) {
    if (tool == "key") {  // key in, turned, the bolt gives
        Mono m = noiseHit(0.12, 3000, 1.2, 0.03, rng);
        mixInto(m, modal(0.1, {{2400, 0.4, 0.015}, {3900, 0.2, 0.01}}), 0.1, 1.0);
        mixInto(m, modal(0.15, {{900, 0.7, 0.03}, {1800, 0.3, 0.02}}), 0.28, 1.2);
        return m;
    }
    if (tool == "card") {  // a swipe, and a two-tone "accepted"
        Mono swipe = whiteNoise(0.15, rng);
        bandpass(swipe, 2500, 1.0);
        envAR(swipe, 0.03, 0.05);
        Mono a = tone(0.09, 1318.5);
        envAR(a, 0.005, 0.02);
        Mono b = tone(0.14, 1975.5);
        envAR(b, 0.005, 0.04);
        mixInto(swipe, a, 0.18, 0.5);
        mixInto(swipe, b, 0.28, 0.5);
        return swipe;
    }
    // paper: the code from the paper typed on a keypad
    Mono m;
    const double hz[] = {1209, 1336, 1477, 1336};
    const double low[] = {697, 770, 852, 941};
    for (int k = 0; k < 4; ++k) {
        Mono t = tone(0.07, hz[k]);
        mixInto(t, tone(0.07, low[k]));
        envAR(t, 0.004, 0.015);
        mixInto(m, t, 0.1 * k, 0.35);
    }
    return m;
}

Mono switchSound(const std::string& kind, bool on, Rng& rng) {
    if (kind == "button") {
        Mono m = noiseHit(0.03, 2600, 2.0, 0.004, rng);
        mixInto(m, modal(0.06, {{1200, 0.5, 0.01}}));
        Mono cue = tone(0.18, [on](double t) { return on ? 700 + 1600 * t : 1000 - 1600 * t; });
        envPerc(cue, 0.004, 0.06);
        mixInto(m, cue, 0.05, 0.35);
        return m;
    }
    // A lever switch: a snap and power coming on or dying away.
    Mono m = noiseHit(0.05, 1800, 1.5, 0.006, rng);
    mixInto(m, modal(0.1, {{700, 0.6, 0.02}, {1900, 0.3, 0.01}}));
    Mono hum = tone(
        0.6, [on](double t) { return on ? 60 + 60 * std::min(1.0, t / 0.3) : 120 - 70 * std::min(1.0, t / 0.5); },
        Wave::Saw);
    lowpass(hum, 800);
    if (on)
        envPoints(hum, {{0.0, 0.0}, {0.3, 0.6}, {0.6, 0.0}});
    else
        envPoints(hum, {{0.0, 0.6}, {0.6, 0.0}});
    mixInto(m, hum, 0.04, 0.5);
    return m;
}

}  // namespace

void addDoors(Catalogue& c) {
    const char* exits[] = {"door1",      "door2",     "door3",     "door4",       "stairs1",   "stairs2", "stair1",
                           "enterwoods", "entersnow", "enterpipe", "enterground", "jumpwater", "box",     "drawer1"};
    for (const char* e : exits) {
        std::string name = e;
        c.effect(name, Family::Exit, kLongCueMax, [name](Rng& rng) { return exitSound(name, rng); });
    }
    // Wading out of water in a hall is also an exit sound; it is that footstep,
    // so only the unlock variants are made here.
    const std::string wading = stepSound(1, kWaterFloor);
    std::vector<std::string> all(std::begin(exits), std::end(exits));
    all.push_back(wading);
    for (const char* tool : {"key", "card", "paper"}) {
        for (const auto& e : all) {
            std::string t = tool;
            c.effect(unlockSound(t, e), Family::Unlock, kLongCueMax, [t, e, wading](Rng& rng) {
                Stereo s = toStereo(toolPrefix(t, rng));
                normalizePeak(s, 0.8);
                Stereo pass;
                if (e == wading) {
                    Rng stepRng(wading);
                    pass = placeInSet(footstep(kWaterFloor, stepRng), 1);
                } else {
                    Rng exitRng(e);
                    pass = exitSound(e, exitRng);
                }
                normalizePeak(pass, 0.8);
                double at = secondsOf(s.size()) + 0.05;
                // Keep the whole under two seconds: the passage may be cut short.
                mixInto(s, pass, at);
                return s;
            });
        }
    }
    for (const char* sw : {"button", "click"}) {
        std::string k = sw;
        c.effect(switchOnSound(k), Family::Switch, kShortMax,
                 [k](Rng& rng) { return toStereo(switchSound(k, true, rng)); });
        c.effect(switchOffSound(k), Family::Switch, kShortMax,
                 [k](Rng& rng) { return toStereo(switchSound(k, false, rng)); });
    }
}

}  // namespace vaskelith::soundgen
