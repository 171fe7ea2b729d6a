// Interface cues and refusals. Refusals are short and low ("cant" a falling
// two-note "uh-uh", "ban" a buzzer, locks a rattle); reports and menus are
// soft ticks; saving and loading end on a consonant, pleasant phrase.
#include <cmath>
#include <string>

#include "soundgen/recipes.h"

namespace vaskelith::soundgen {

namespace {

Mono blip(double hz, double seconds, Wave w = Wave::Sine, double tau = 0.04) {
    Mono m = tone(seconds, hz, w);
    if (w != Wave::Sine) lowpass(m, 3000);
    envPerc(m, 0.003, tau);
    return m;
}

Mono bell(double midi, double seconds = 0.8, double tau = 0.25) {
    double f = midiToHz(midi);
    Mono m = modal(seconds,
                   {{f, 1.0, tau}, {f * 2.0, 0.35, tau * 0.6}, {f * 3.0, 0.12, tau * 0.4}, {f * 4.2, 0.06, tau * 0.3}},
                   0.003);
    return m;
}

Mono rattle(double hz, int count, double gap, Rng& rng) {
    Mono m;
    for (int k = 0; k < count; ++k) {
        Mono r = modal(0.08, {{hz * (1 + 0.03 * rng.bipolar()), 0.5, 0.02}, {hz * 2.4, 0.3, 0.012}});
        mixInto(r, noiseHit(0.03, hz * 2, 1.5, 0.004, rng), 0.0, 0.6);
        mixInto(m, r, gap * k + 0.01 * rng.uniform(), 1.0 - 0.1 * k);
    }
    return m;
}

Stereo small(const Mono& m) {
    return addRoom(m, RoomSpec{.size = 0.3, .damping = 0.6, .scale = 0.5, .wet = 0.1, .tail = 0.15});
}

}  // namespace

void addUiCues(Catalogue& c) {
    auto fx = [&c](const std::string& name, std::function<Mono(Rng&)> r) {
        c.effect(name, Family::Ui, kShortMax, [r](Rng& rng) { return small(r(rng)); });
    };

    fx("button", [](Rng& rng) {
        Mono m = noiseHit(0.03, 3000, 2.0, 0.003, rng);
        mixInto(m, modal(0.06, {{1250, 0.6, 0.012}, {2900, 0.2, 0.006}}));
        return m;
    });
    // A key pressed while busy: a short, dry tick; its family keeps it
    // quiet, so that a held key's repeats stay in the background.
    c.effect("busytick", Family::Soft, kShortMax,
             [](Rng&) { return small(modal(0.04, {{1800, 1.0, 0.006}, {3600, 0.3, 0.003}})); });
    fx("check", [](Rng&) { return blip(1046.5, 0.12, Wave::Sine, 0.035); });
    fx("change", [](Rng&) {
        Mono m = blip(784, 0.08, Wave::Triangle, 0.025);
        mixInto(m, blip(1175, 0.1, Wave::Triangle, 0.03), 0.07);
        return m;
    });
    fx("nochange", [](Rng&) {
        Mono m = blip(392, 0.12, Wave::Triangle, 0.03);
        mixInto(m, blip(392, 0.12, Wave::Triangle, 0.03), 0.09, 0.7);
        return m;
    });
    fx("convert", [](Rng&) {
        Mono m = tone(
            0.14, [](double t) { return 600 * std::pow(3.0, t / 0.14); }, Wave::Triangle);
        lowpass(m, 4000);
        envAR(m, 0.005, 0.05);
        return m;
    });
    fx("cant", [](Rng&) {
        Mono m = blip(330, 0.12, Wave::Square, 0.06);
        mixInto(m, blip(247, 0.16, Wave::Square, 0.07), 0.13);
        return m;
    });
    fx("ban", [](Rng&) {
        Mono m = tone(0.32, 140, Wave::Saw);
        mixInto(m, tone(0.32, 148, Wave::Saw));
        lowpass(m, 2500);
        envAR(m, 0.005, 0.03);
        return m;
    });
    fx("error", [](Rng&) {
        Mono a = tone(0.14, 220, Wave::Square);
        lowpass(a, 2200);
        envAR(a, 0.004, 0.02);
        Mono m = a;
        mixInto(m, a, 0.2);
        return m;
    });
    fx("empty", [](Rng& rng) {
        Mono air = whiteNoise(0.12, rng);
        bandpass(air, 1500, 1.0);
        envPoints(air, {{0.0, 0.0}, {0.08, 0.4}, {0.12, 0.0}});
        Mono tok = modal(0.15, {{620, 0.8, 0.03}, {1480, 0.25, 0.015}});
        mixInto(air, tok, 0.1, 1.0);
        return air;
    });
    fx("nobullet", [](Rng& rng) {
        Mono click = noiseHit(0.03, 4200, 2.0, 0.003, rng);
        mixInto(click, modal(0.06, {{2100, 0.4, 0.01}, {3300, 0.2, 0.006}}));
        Mono m = click;
        mixInto(m, click, 0.17, 0.9);
        return m;
    });
    fx("barrier", [](Rng& rng) {
        Mono knock = modal(0.25, {{210, 1.0, 0.05}, {530, 0.5, 0.03}, {1170, 0.2, 0.015}});
        mixInto(knock, noiseHit(0.04, 900, 1.0, 0.008, rng), 0.0, 0.6);
        Mono m = knock;
        mixInto(m, knock, 0.11, 0.6);
        return m;
    });
    // A locked door: the handle rattles, the bolt holds.
    fx("lock1", [](Rng& rng) {
        Mono m = rattle(900, 4, 0.07, rng);
        Mono bolt = modal(0.2, {{140, 1.0, 0.04}, {380, 0.4, 0.03}});
        mixInto(m, bolt, 0.3, 1.2);
        return m;
    });
    // A locked container: a small latch ticks and will not give.
    fx("lock2", [](Rng& rng) {
        Mono m = rattle(2300, 2, 0.09, rng);
        mixInto(m, modal(0.12, {{1500, 0.7, 0.02}}), 0.2, 0.8);
        return m;
    });
    fx("save", [](Rng&) {
        Mono m;
        const double notes[] = {72, 76, 79, 84};
        for (int k = 0; k < 4; ++k) mixInto(m, bell(notes[k], 0.7, 0.2), 0.09 * k, 0.8);
        return m;
    });
    fx("finish", [](Rng&) {
        Mono m;
        for (double n : {67.0, 71.0, 74.0}) mixInto(m, bell(n, 0.5, 0.12), 0.0, 0.5);
        for (double n : {72.0, 76.0, 79.0, 84.0}) mixInto(m, bell(n, 0.9, 0.3), 0.18, 0.5);
        return m;
    });

    // Under a third of the hit points: two slow heartbeats, each a low "lub"
    // and a softer "dub". Overtones carry the beat on small speakers that
    // cannot play its fundamental.
    fx("heartbeat", [](Rng&) {
        auto thump = [](double hz, double tau) {
            Mono m =
                additive(0.3, [hz](double t) { return hz * (1.0 + 0.5 * std::exp(-t / 0.02)); }, {1.0, 0.5, 0.25, 0.1});
            envPerc(m, 0.004, tau);
            return m;
        };
        Mono beat = thump(55, 0.07);
        mixInto(beat, thump(65, 0.05), 0.17, 0.7);
        Mono m;
        mixInto(m, beat, 0.0);
        mixInto(m, beat, 0.8);
        return m;
    });

    // While a game is saved or loaded: a slow clock with a soft chime.
    c.effect("wait", Family::Long, kOpenEndedMax, [](Rng& rng) {
        Mono m;
        for (int k = 0; k < 8; ++k) {
            Mono tick = modal(0.08, {{k % 2 ? 1700.0 : 2100.0, 0.6, 0.012}});
            mixInto(tick, noiseHit(0.02, 4000, 2, 0.003, rng), 0.0, 0.3);
            mixInto(m, tick, 0.4 * k, 0.7);
        }
        mixInto(m, bell(79, 1.2, 0.4), 0.0, 0.4);
        mixInto(m, bell(84, 1.2, 0.4), 1.6, 0.35);
        fitLength(m, 3.4);
        return addRoom(m, RoomSpec{.size = 0.6, .wet = 0.25, .tail = 0.5});
    });

    // Chapter 3 opens on a chase: wind over snow, a howl, running steps.
    c.effect("scene3", Family::Long, kOpenEndedMax, [](Rng& rng) {
        Mono wind = pinkNoise(6.0, rng);
        sweepBandpass(
            wind, [](double t) { return 600 + 500 * std::sin(kTwoPi * 0.23 * t) + 250 * std::sin(kTwoPi * 0.61 * t); },
            2.5);
        scale(wind, 2.5);
        envPoints(wind, {{0.0, 0.0}, {1.0, 0.8}, {5.0, 0.8}, {6.0, 0.0}});
        Mono howl = voice(
            2.2,
            [](double t) { return 380 + 180 * std::sin(kPi * std::min(1.0, t / 1.6)) - 120 * std::max(0.0, t - 1.6); },
            kVowelU, kVowelO, 0.1, 0.01, rng);
        envPoints(howl, {{0.0, 0.0}, {0.4, 1.0}, {1.8, 0.8}, {2.2, 0.0}});
        lowpass(howl, 2000);
        Stereo s = toStereo(wind);
        mixInto(s, addRoom(howl, RoomSpec{.size = 0.9, .damping = 0.5, .wet = 0.7, .dry = 0.4, .tail = 1.0}), 0.8, 0.5);
        for (int k = 0; k < 12; ++k) {
            double at = 2.4 + 0.26 * k;
            double closer = 0.25 + 0.06 * k;
            mixInto(s, footstep(1, rng), at, closer, -0.6 + 0.1 * k);
        }
        Mono drum = tone(0.8, [](double t) { return 45 + 40 * std::exp(-t / 0.03); });
        envPerc(drum, 0.002, 0.25);
        mixInto(s, drum, 5.5, 0.8);
        return s;
    });
}

}  // namespace vaskelith::soundgen
