// Enemy strikes ("atk" + n) and deaths ("die" + n), and the player's own
// death. Each kind is its own voice: a grunt, a claw, a bite, a clank, a
// burst of fire, an engine; deaths fall in pitch and end, each in its way.
#include <cmath>
#include <functional>
#include <string>

#include "soundgen/recipes.h"

namespace vaskelith::soundgen {

namespace {

Mono thud(double hz, double tau) {
    Mono t = tone(tau * 5, [=](double s) { return hz * (0.6 + 0.8 * std::exp(-s / 0.02)); });
    envPerc(t, 0.001, tau);
    return t;
}

Mono swipe(double seconds, double lo, double hi, Rng& rng) {
    Mono n = whiteNoise(seconds, rng);
    sweepBandpass(
        n, [=](double t) { return lo + (hi - lo) * t / seconds; }, 2.5);
    envPoints(n, {{0.0, 0.0}, {seconds * 0.7, 1.0}, {seconds, 0.0}});
    return n;
}

// A vocal exclamation: pitch glides from f0 to f1 over the length.
Mono shout(double seconds, double f0, double f1, Vowel a, Vowel b, double breath, double rough, Rng& rng) {
    Mono v = voice(
        seconds, [=](double t) { return f0 * std::pow(f1 / f0, t / seconds); }, a, b, breath, rough, rng);
    envPoints(v, {{0.0, 0.0}, {0.03, 1.0}, {seconds * 0.6, 0.8}, {seconds, 0.0}});
    return v;
}

Mono growl(double seconds, double f0, double f1, Rng& rng) {
    Mono g = shout(seconds, f0, f1, kVowelO, kVowelU, 0.3, 0.25, rng);
    Mono sub = tone(
        seconds, [=](double t) { return f0 * 0.5 * std::pow(f1 / f0, t / seconds); }, Wave::Saw);
    lowpass(sub, 400);
    envPoints(sub, {{0.0, 0.0}, {0.05, 1.0}, {seconds, 0.0}});
    mixInto(g, sub, 0.0, 0.4);
    saturate(g, 2.0);
    return g;
}

Mono burstFire(int rounds, double spacing, double crackHz, Rng& rng) {
    Mono out;
    for (int k = 0; k < rounds; ++k) {
        Mono c = whiteNoise(0.12, rng);
        highpass(c, crackHz * 0.4);
        envPerc(c, 0.0002, 0.012);
        mixInto(c, thud(120, 0.03), 0.0, 0.9);
        saturate(c, 1.6);
        mixInto(out, c, k * spacing, 1.0 - 0.1 * k);
    }
    return out;
}

Mono engine(double seconds, double hz, Rng& rng) {
    Mono e = tone(
        seconds, [=](double t) { return hz * (1.0 + 0.5 * std::min(1.0, t / 0.3)); }, Wave::Pulse25);
    lowpass(e, 500);
    Mono rumble = brownNoise(seconds, rng);
    lowpass(rumble, 200);
    mixInto(e, rumble, 0.0, 0.7);
    envPoints(e, {{0.0, 0.0}, {0.1, 1.0}, {seconds * 0.8, 0.9}, {seconds, 0.0}});
    saturate(e, 1.5);
    return e;
}

Mono explosion(double seconds, Rng& rng) {
    Mono boom = tone(seconds, [](double t) { return 35 + 70 * std::exp(-t / 0.05); });
    envPerc(boom, 0.003, seconds * 0.3);
    Mono blast = brownNoise(seconds, rng);
    lowpass(blast, 900);
    envPerc(blast, 0.002, seconds * 0.25);
    mixInto(boom, blast, 0.0, 1.2);
    saturate(boom, 1.8);
    return boom;
}

Mono insectBuzz(double seconds, double f0, double f1, Rng& rng) {
    Mono b = tone(
        seconds, [=](double t) { return (f0 + (f1 - f0) * t / seconds) * (1 + 0.04 * std::sin(kTwoPi * 25 * t)); },
        Wave::Saw);
    bandpass(b, (f0 + f1), 1.2);
    mixInto(b, whiteNoise(seconds, rng), 0.0, 0.05);
    return b;
}

using Recipe = std::function<Mono(Rng&)>;

Stereo room(const Mono& m) {
    return addRoom(m, RoomSpec{.size = 0.55, .damping = 0.5, .scale = 0.7, .wet = 0.2, .tail = 0.35});
}

}  // namespace

void addEnemies(Catalogue& c) {
    auto atk = [&c](const std::string& name, Recipe r) {
        c.effect(name, Family::Enemy, kShortMax, [r](Rng& rng) { return room(r(rng)); });
    };
    auto die = atk;

    // Soldiers, wolves, fish: a punch with a grunt.
    atk("atk1", [](Rng& rng) {
        Mono m = swipe(0.12, 400, 1500, rng);
        mixInto(m, thud(110, 0.04), 0.1, 1.3);
        mixInto(m, noiseHit(0.08, 800, 0.8, 0.001, 0.02, rng), 0.1, 0.8);
        mixInto(m, shout(0.18, 150, 120, kVowelA, kVowelU, 0.25, 0.05, rng), 0.06, 0.5);
        return m;
    });
    // Watchers and inspectors: a baton's hard wooden crack.
    atk("atk2", [](Rng& rng) {
        Mono m = swipe(0.15, 300, 1200, rng);
        mixInto(m, modal(0.3, {{410, 0.9, 0.05}, {980, 0.5, 0.03}, {1730, 0.2, 0.02}}), 0.13, 1.0);
        mixInto(m, noiseHit(0.06, 2200, 1.2, 0.001, 0.01, rng), 0.13, 0.6);
        return m;
    });
    // Serpents, savages, beast women: three raking claw scratches.
    atk("atk3", [](Rng& rng) {
        Mono m;
        for (int k = 0; k < 3; ++k) {
            Mono s = swipe(0.09, 2000, 6500, rng);
            mixInto(s, dust(0.09, 2500, rng), 0.0, 0.6);
            mixInto(m, s, 0.07 * k, 1.0 - 0.15 * k);
        }
        mixInto(m, growl(0.3, 110, 90, rng), 0.0, 0.35);
        return m;
    });
    // Bears, guards, commandos: a heavy blow with a growl.
    atk("atk4", [](Rng& rng) {
        Mono m = growl(0.45, 95, 75, rng);
        mixInto(m, thud(65, 0.08), 0.2, 1.4);
        mixInto(m, noiseHit(0.15, 500, 0.7, 0.001, 0.04, rng), 0.2, 0.9);
        return m;
    });
    // Giant frog, warden: a whip-like lash.
    atk("atk5", [](Rng& rng) {
        Mono lash = tone(0.16, [](double t) { return 300 + 3000 * t / 0.16; });
        envPoints(lash, {{0.0, 0.0}, {0.14, 0.6}, {0.16, 0.0}});
        Mono crack = noiseHit(0.1, 3500, 0.8, 0.001, 0.008, rng);
        saturate(crack, 3.0);
        mixInto(lash, crack, 0.15, 1.5);
        mixInto(lash, thud(90, 0.05), 0.16, 0.8);
        return lash;
    });
    // The man in black: a blade drawn and struck, metal on metal.
    atk("atk6", [](Rng& rng) {
        Mono m = swipe(0.2, 800, 4000, rng);
        mixInto(m, metal(0.6, 1180, 0.18, rng), 0.18, 0.45);
        mixInto(m, noiseHit(0.05, 5000, 1.0, 0.001, 0.006, rng), 0.18, 0.8);
        return m;
    });
    // Metal man, crab: a pincer snap and clank.
    atk("atk7", [](Rng& rng) {
        Mono m = metal(0.3, 760, 0.06, rng, 5);
        mixInto(m, metal(0.3, 910, 0.05, rng, 5), 0.09, 0.9);
        mixInto(m, noiseHit(0.04, 3000, 2.0, 0.001, 0.004, rng), 0.0, 0.8);
        mixInto(m, noiseHit(0.04, 3000, 2.0, 0.001, 0.004, rng), 0.09, 0.8);
        return m;
    });
    // Madman, bronze soldier, vine monster: a crushing blow and a roar.
    atk("atk8", [](Rng& rng) {
        Mono m = shout(0.5, 180, 120, kVowelA, kVowelO, 0.4, 0.2, rng);
        saturate(m, 2.5);
        Mono crush = dust(0.25, 3000, rng);
        lowpass(crush, 2500);
        scale(crush, 4.0);
        envPerc(crush, 0.002, 0.08);
        mixInto(m, thud(55, 0.1), 0.25, 1.5);
        mixInto(m, crush, 0.25, 0.8);
        return m;
    });
    // The commander: a three-round burst.
    atk("atk10", [](Rng& rng) { return burstFire(3, 0.085, 3000, rng); });
    // Venomous serpent: a hiss, then a snap of the jaws.
    atk("atk17", [](Rng& rng) {
        Mono hiss = whiteNoise(0.45, rng);
        highpass(hiss, 4000);
        envPoints(hiss, {{0.0, 0.0}, {0.1, 0.7}, {0.3, 0.6}, {0.35, 0.0}});
        Mono snap = noiseHit(0.05, 1800, 1.5, 0.001, 0.005, rng);
        mixInto(snap, thud(200, 0.02), 0.0, 0.8);
        mixInto(hiss, snap, 0.33, 1.6);
        Mono spit = noiseHit(0.15, 2800, 1.0, 0.001, 0.05, rng);
        mixInto(hiss, spit, 0.36, 0.4);
        return hiss;
    });
    // Armoured car: the engine revs under a heavy machine gun.
    atk("atk26", [](Rng& rng) {
        Mono m = engine(1.1, 38, rng);
        mixInto(m, burstFire(5, 0.11, 1500, rng), 0.25, 1.2);
        return m;
    });

    // The player: a falling cry over a slow, sinking minor figure.
    c.effect("die0", Family::Enemy, kShortMax, [](Rng& rng) {
        Mono m = shout(0.7, 220, 110, kVowelA, kVowelO, 0.3, 0.04, rng);
        const double notes[] = {64, 63, 60, 55};
        for (int k = 0; k < 4; ++k) {
            Mono n = additive(0.45, [&](double) { return midiToHz(notes[k] - 12); }, {1.0, 0.3, 0.15});
            envPerc(n, 0.01, 0.18);
            mixInto(m, n, 0.15 + 0.22 * k, 0.35);
        }
        mixInto(m, thud(60, 0.1), 0.85, 1.0);
        return room(m);
    });

    // Sentries, watchers, guards: a short male groan, falling.
    die("die1", [](Rng& rng) {
        Mono m = shout(0.6, 160, 90, kVowelA, kVowelU, 0.3, 0.06, rng);
        mixInto(m, thud(80, 0.07), 0.5, 0.8);
        return m;
    });
    // Patrols, inspectors, commandos: a higher, cut-off cry.
    die("die2", [](Rng& rng) {
        Mono m = shout(0.35, 240, 170, kVowelE, kVowelA, 0.25, 0.05, rng);
        mixInto(m, thud(90, 0.06), 0.4, 0.9);
        mixInto(m, noiseHit(0.1, 600, 0.8, 0.001, 0.03, rng), 0.4, 0.5);
        return m;
    });
    // She-monster, beast woman: a shriek that falls away.
    die("die4", [](Rng& rng) {
        Mono m = shout(0.8, 620, 260, kVowelI, kVowelA, 0.35, 0.08, rng);
        saturate(m, 1.5);
        return m;
    });
    // Wild man, savage, metal man: a roar dropping low.
    die("die11", [](Rng& rng) { return growl(0.9, 140, 60, rng); });
    // Madman, bronze soldier: a long, grinding groan.
    die("die12", [](Rng& rng) {
        Mono m = shout(1.1, 120, 70, kVowelO, kVowelU, 0.45, 0.3, rng);
        saturate(m, 2.5);
        mixInto(m, thud(55, 0.1), 1.0, 0.8);
        return m;
    });
    // The man in black: a deep gasp and a heavy fall.
    die("die13", [](Rng& rng) {
        Mono m = shout(0.5, 110, 80, kVowelA, kVowelO, 0.6, 0.05, rng);
        mixInto(m, thud(50, 0.15), 0.55, 1.6);
        mixInto(m, noiseHit(0.2, 400, 0.7, 0.001, 0.06, rng), 0.55, 0.8);
        return m;
    });
    // Beast man, water plant: a gurgling growl.
    die("die15", [](Rng& rng) {
        Mono m = growl(0.8, 100, 70, rng);
        shape(m, [](double t) { return 0.6 + 0.4 * std::sin(kTwoPi * 14 * t); });
        return m;
    });
    // The chapter's last enemies: a collapse with a boom.
    die("die16", [](Rng& rng) {
        Mono m = growl(0.7, 120, 50, rng);
        mixInto(m, explosion(0.9, rng), 0.35, 1.0);
        return m;
    });
    // Demon man: an eerie falling voice, echoed.
    die("die17", [](Rng& rng) {
        Mono m = shout(0.9, 330, 80, kVowelU, kVowelO, 0.2, 0.02, rng);
        Mono echo = m;
        mixInto(m, echo, 0.12, 0.5);
        mixInto(m, echo, 0.24, 0.25);
        return m;
    });
    // Prison warden: a groan and his key ring hitting the floor.
    die("die18", [](Rng& rng) {
        Mono m = shout(0.5, 130, 85, kVowelO, kVowelU, 0.3, 0.08, rng);
        for (int k = 0; k < 6; ++k)
            mixInto(m, metal(0.2, rng.range(2500, 3800), 0.04, rng, 4), 0.45 + rng.range(0.0, 0.2), 0.2);
        return m;
    });
    // Wolf: a whimpering yelp.
    die("die21", [](Rng& rng) {
        Mono m;
        for (int k = 0; k < 3; ++k) {
            double f0 = 900 - 120 * k;
            Mono y = shout(0.16, f0, f0 * 0.6, kVowelI, kVowelU, 0.15, 0.02, rng);
            mixInto(m, y, 0.18 * k, 1.0 - 0.2 * k);
        }
        return m;
    });
    // Serpents: a hiss running out, a coil dropping.
    die("die22", [](Rng& rng) {
        Mono hiss = whiteNoise(0.8, rng);
        sweepBandpass(
            hiss, [](double t) { return 6000 - 4000 * t; }, 1.5);
        envPoints(hiss, {{0.0, 0.0}, {0.05, 1.0}, {0.8, 0.0}});
        mixInto(hiss, thud(70, 0.08), 0.6, 1.2);
        return hiss;
    });
    // Demon fish: a splash and bubbles rising.
    die("die25", [](Rng& rng) {
        Mono m = noiseHit(0.4, 1500, 0.7, 0.001, 0.08, rng);
        for (int k = 0; k < 10; ++k) {
            double f0 = rng.range(300, 700);
            Mono b = tone(0.05, [f0](double t) { return f0 * (1.0 + 25.0 * t); });
            envPerc(b, 0.003, 0.015);
            mixInto(m, b, 0.1 + 0.07 * k, 0.5);
        }
        return m;
    });
    // Bear: a deep roar sinking.
    die("die26", [](Rng& rng) {
        Mono m = growl(1.0, 85, 45, rng);
        mixInto(m, thud(45, 0.15), 0.9, 1.0);
        return m;
    });
    // Crab: the shell cracks, legs click to a stop.
    die("die30", [](Rng& rng) {
        Mono crack = dust(0.15, 4000, rng);
        bandpass(crack, 2500, 0.8);
        scale(crack, 5);
        envPerc(crack, 0.001, 0.04);
        for (int k = 0; k < 6; ++k)
            mixInto(crack, metal(0.06, 1700 + 100 * k, 0.01, rng, 3), 0.18 + 0.09 * k * (1 + 0.15 * k), 0.4);
        return crack;
    });
    // Mantis: its buzz winds down.
    die("die31", [](Rng& rng) {
        Mono m = insectBuzz(0.9, 700, 180, rng);
        envPoints(m, {{0.0, 0.0}, {0.05, 1.0}, {0.9, 0.0}});
        return m;
    });
    // Mosquito: the whine dives and stops.
    die("die32", [](Rng& rng) {
        Mono m = insectBuzz(0.6, 1300, 500, rng);
        envPoints(m, {{0.0, 0.0}, {0.03, 1.0}, {0.55, 0.6}, {0.6, 0.0}});
        mixInto(m, noiseHit(0.03, 3000, 1.5, 0.001, 0.004, rng), 0.6, 0.8);
        return m;
    });
    // Mole: squeaks, then earth falling.
    die("die33", [](Rng& rng) {
        Mono m;
        for (int k = 0; k < 2; ++k) {
            Mono s = tone(
                0.12, [k](double t) { return 1800 - 300 * k - 2500 * t; }, Wave::Triangle);
            envPerc(s, 0.005, 0.04);
            mixInto(m, s, 0.13 * k, 0.8);
        }
        Mono dirt = dust(0.5, 1200, rng);
        lowpass(dirt, 1500);
        scale(dirt, 4);
        envPoints(dirt, {{0.0, 0.0}, {0.1, 1.0}, {0.5, 0.0}});
        mixInto(m, dirt, 0.25, 0.8);
        return m;
    });
    // Vine monster: wood creaks and snaps, leaves settle.
    die("die34", [](Rng& rng) {
        Mono creak = tone(
            0.5, [](double t) { return 140 + 60 * std::sin(kTwoPi * 3 * t); }, Wave::Saw);
        bandpass(creak, 900, 3);
        shape(creak, [](double t) { return 0.5 + 0.5 * std::sin(kTwoPi * 28 * t); });
        envAR(creak, 0.05, 0.1);
        Mono snap = noiseHit(0.06, 2000, 1.0, 0.001, 0.008, rng);
        saturate(snap, 3);
        mixInto(creak, snap, 0.5, 1.5);
        Mono leaves = whiteNoise(0.5, rng);
        bandpass(leaves, 4000, 0.7);
        envPerc(leaves, 0.05, 0.15);
        mixInto(creak, leaves, 0.55, 0.5);
        return creak;
    });
    // Armoured car: it blows up, debris rains down.
    die("die51", [](Rng& rng) {
        Mono m = explosion(1.3, rng);
        for (int k = 0; k < 8; ++k)
            mixInto(m, metal(0.25, rng.range(400, 1500), 0.05, rng, 4), rng.range(0.3, 1.1), 0.15);
        return m;
    });
}

}  // namespace vaskelith::soundgen
