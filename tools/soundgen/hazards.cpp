// Hazards: the full sound when one hurts the player, and the "0" warning when
// the player stands beside an active one: the same source heard muffled and
// pulsing, as if from the next cell, so the two are learned as a pair.
#include <cmath>
#include <string>

#include "soundgen/recipes.h"

namespace vaskelith::soundgen {

namespace {

// Three layers share one length and one envelope: a low brown-noise roar, sparse crackle grains
// boosted twelvefold, and a pink-noise whoosh whose band climbs from 400 Hz to 1200 Hz at 0.3 s
// and settles back at 400 Hz from 0.6 s on.
Mono fire(double seconds, Rng& rng) {
    Mono roar = brownNoise(seconds, rng);
    lowpass(roar, 700);
    Mono crackle = dust(seconds, 60, rng);
    bandpass(crackle, 2500, 0.8);
    scale(crackle, 12);
    mixInto(roar, crackle, 0.0, 0.7);
    Mono whoosh = pinkNoise(seconds, rng);
    sweepBandpass(
        whoosh, [](double t) { return 400 + 800 * std::sin(kPi * std::min(1.0, t / 0.6)); }, 1.2);
    mixInto(roar, whoosh, 0.0, 0.6);
    envPoints(roar, {{0.0, 0.0}, {0.15, 1.0}, {seconds * 0.7, 0.8}, {seconds, 0.0}});
    return roar;
}

// A 100 Hz saw wobbling 3 Hz either way, plus a 150 Hz square, is high-passed at 200 Hz, then
// seven saturated noise zaps land at random times.
Mono electric(double seconds, Rng& rng) {
    Mono buzz = tone(
        seconds, [](double t) { return 100 + 3 * std::sin(kTwoPi * 5 * t); }, Wave::Saw);
    Mono h = tone(seconds, 150, Wave::Square);
    mixInto(buzz, h, 0.0, 0.3);
    highpass(buzz, 200);
    for (int k = 0; k < 7; ++k) {
        Mono zap = whiteNoise(0.05, rng);
        highpass(zap, 2500);
        envPerc(zap, 0.0005, 0.012);
        saturate(zap, 3);
        // Starts are drawn up to seconds - 0.05 so each 0.05 s zap ends inside the buffer.
        mixInto(buzz, zap, rng.range(0.0, seconds - 0.05), 1.3);
    }
    saturate(buzz, 1.5);
    envPoints(buzz, {{0.0, 0.0}, {0.02, 1.0}, {seconds * 0.8, 0.9}, {seconds, 0.0}});
    return buzz;
}

Mono acid(double seconds, Rng& rng) {
    Mono hiss = whiteNoise(seconds, rng);
    highpass(hiss, 3500);
    scale(hiss, 0.5);
    // Each bubble is a 0.04 s chirp f0·(1 + 25t): one starting at 1000 Hz ends near 2000 Hz.
    for (int k = 0; k < 25; ++k) {
        double f0 = rng.range(600, 1500);
        Mono b = tone(0.04, [f0](double t) { return f0 * (1.0 + 25.0 * t); });
        envPerc(b, 0.002, 0.01);
        mixInto(hiss, b, rng.range(0.0, seconds - 0.05), 0.5);
    }
    Mono fizz = dust(seconds, 2000, rng);
    highpass(fizz, 5000);
    mixInto(hiss, fizz, 0.0, 2.0);
    envPoints(hiss, {{0.0, 0.0}, {0.05, 1.0}, {seconds * 0.7, 0.8}, {seconds, 0.0}});
    return hiss;
}

Mono whirlpool(double seconds, Rng& rng) {
    Mono water = pinkNoise(seconds, rng);
    // The swirl: a resonance circling up and down twice a second.
    sweepBandpass(
        water, [](double t) { return 500 + 350 * std::sin(kTwoPi * 2.2 * t); }, 3.0);
    scale(water, 3.0);
    Mono gurgle = brownNoise(seconds, rng);
    lowpass(gurgle, 250);
    mixInto(water, gurgle, 0.0, 0.6);
    // The suck falls from 200 Hz to 80 Hz; its gain swings between 0 and 0.6 at the swirl's own
    // 2.2 Hz, so both pulse together.
    Mono suck = tone(seconds, [=](double t) { return 200 - 120 * t / seconds; });
    shape(suck, [](double t) { return 0.3 + 0.3 * std::sin(kTwoPi * 2.2 * t); });
    mixInto(water, suck, 0.0, 0.3);
    envPoints(water, {{0.0, 0.0}, {0.2, 1.0}, {seconds * 0.8, 0.9}, {seconds, 0.0}});
    return water;
}

Mono blade(double seconds, Rng& rng) {
    Mono fall = whiteNoise(0.4, rng);
    sweepBandpass(
        fall, [](double t) { return 600 + 3000 * t / 0.4; }, 2.5);
    envPoints(fall, {{0.0, 0.0}, {0.38, 1.0}, {0.4, 0.0}});
    // The chop begins where the 0.4 s fall ends, at its 0.4 peak; with the chop's 0.8 s the
    // material runs 1.2 s before fitLength sets the asked length.
    Mono chop = metal(0.8, 260, 0.2, rng, 6);
    Mono thump = tone(0.3, [](double t) { return 50 + 80 * std::exp(-t / 0.02); });
    envPerc(thump, 0.001, 0.08);
    mixInto(chop, thump, 0.0, 1.2);
    mixInto(fall, chop, 0.4, 1.0);
    fitLength(fall, seconds);
    return fall;
}

Mono arrows(double seconds, Rng& rng) {
    Mono m;
    for (int k = 0; k < 4; ++k) {
        // Arrows start near 0.06, 0.23, 0.40 and 0.57 s, each up to 0.05 s later; each hits 0.16 s
        // after its own start.
        double at = 0.06 + 0.17 * k + rng.range(0.0, 0.05);
        Mono whiz = whiteNoise(0.16, rng);
        sweepBandpass(
            whiz, [](double t) { return 5000 - 12000 * t; }, 4.0);
        envPoints(whiz, {{0.0, 0.0}, {0.14, 1.0}, {0.16, 0.0}});
        Mono thunk = modal(0.2, {{240, 0.9, 0.03}, {820, 0.4, 0.02}});
        Mono twang = tone(0.25, 340 + 30 * k, Wave::Triangle);
        envPerc(twang, 0.002, 0.06);
        shape(twang, [](double t) { return 1.0 + 0.5 * std::sin(kTwoPi * 35 * t); });
        mixInto(whiz, thunk, 0.16, 1.0);
        mixInto(whiz, twang, 0.16, 0.2);
        mixInto(m, whiz, at);
    }
    fitLength(m, seconds);
    return m;
}

Mono hazardSource(const std::string& name, double seconds, Rng& rng) {
    if (name == "fire") return fire(seconds, rng);
    if (name == "electric") return electric(seconds, rng);
    if (name == "acid") return acid(seconds, rng);
    if (name == "whirlpool") return whirlpool(seconds, rng);
    if (name == "blade") return blade(seconds, rng);
    // Any name not matched above, "arrows" included, gets the arrows.
    return arrows(seconds, rng);
}

}  // namespace

void addHazards(Catalogue& c) {
    for (const char* h : {"fire", "electric", "acid", "whirlpool", "blade", "arrows"}) {
        std::string name = h;
        // Each name yields two effects; the lambdas capture their own copy of name, so they stay
        // valid after the loop.
        c.effect(name, Family::Hazard, kLongCueMax, [name](Rng& rng) {
            Mono m = hazardSource(name, 1.3, rng);
            // Hurting: a sharp pain sting on top.
            Mono sting = tone(
                0.25, [](double t) { return 900 - 500 * t; }, Wave::Square);
            lowpass(sting, 3000);
            envPerc(sting, 0.003, 0.06);
            // Normalising first fixes the sting's level relative to the source, whichever hazard
            // it is.
            normalizePeak(m, 0.8);
            mixInto(m, sting, 0.05, 0.25);
            return addRoom(m, RoomSpec{.size = 0.5, .wet = 0.15, .tail = 0.3});
        });
        c.effect(hazardWarningSound(name), Family::Hazard, kLongCueMax, [name](Rng& rng) {
            Mono m = hazardSource(name, 1.2, rng);
            lowpass(m, 1800);
            // Gain runs from 1.0 down to 0.1 and back every 0.4 s, three pulses over 1.2 s.
            shape(m, [](double t) { return 0.55 + 0.45 * std::cos(kTwoPi * 2.5 * t); });
            // Wetter and predelayed compared with the hurt sound's room, so the warning seems
            // farther off.
            return addRoom(m, RoomSpec{.size = 0.6, .damping = 0.6, .wet = 0.45, .tail = 0.4, .predelay = 0.02});
        });
    }
}

}  // namespace vaskelith::soundgen
