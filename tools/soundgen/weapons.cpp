// Weapon attacks: each stem + "suc" (a hit) and + "los" (a miss). A hit
// always ends on the target (a thump, a sizzle, a metal crash); a miss ends in
// the air (a long whoosh, a ricochet whine, a distant thud).
#include <cmath>
#include <string>

#include "soundgen/recipes.h"

namespace vaskelith::soundgen {

namespace {

// Band-passed white noise whose centre frequency rises from lo to hi and back along a half sine
// over the clip. Clamping t/seconds at 1 keeps the sine from going past pi. For example, with
// seconds 0.3, lo 500 and hi 2600, the centre reaches 2600 Hz at 0.15 s. The loudness peaks at 55%
// of the length.
Mono swish(double seconds, double lo, double hi, Rng& rng) {
    Mono n = whiteNoise(seconds, rng);
    sweepBandpass(
        n, [=](double t) { return lo + (hi - lo) * std::sin(kPi * std::min(1.0, t / seconds)); }, 2.0);
    envPoints(n, {{0.0, 0.0}, {seconds * 0.55, 1.0}, {seconds, 0.0}});
    return n;
}

// The thump is a tone whose pitch starts at 180 Hz (70 + 110) and decays toward 70 Hz with a 15 ms
// time constant. A low noise burst starts with it, and a brighter, quieter burst follows 10 ms
// later.
Mono fleshImpact(Rng& rng) {
    Mono thump = tone(0.15, [](double t) { return 70 + 110 * std::exp(-t / 0.015); });
    envPerc(thump, 0.001, 0.04);
    mixInto(thump, noiseHit(0.12, 900, 0.8, 0.001, 0.025, rng), 0.0, 0.9);
    Mono wet = noiseHit(0.15, 2500, 1.5, 0.003, 0.04, rng);
    mixInto(thump, wet, 0.01, 0.35);
    return thump;
}

// The Tau fields are passed as envPerc decay times, and tailHz is the tail's low-pass cutoff. The
// tail buffer is four times tailTau long.
struct GunSpec {
    double crackHz, crackTau, bodyHz, bodyTau, tailTau, tailHz;
    double mechanical;  // 0 none, >0 gain of a slide/hammer click after the shot
};

// Crack, body and tail all start at or near zero and are saturated together after mixing. For gun1
// the body tone starts at 217.5 Hz (1.45 × 150) and settles at 67.5 Hz, and the tail lasts 0.48 s.
Mono gunshot(const GunSpec& g, Rng& rng) {
    Mono crack = whiteNoise(0.05, rng);
    highpass(crack, g.crackHz * 0.5);
    peakEq(crack, g.crackHz, 1.0, 8);
    envPerc(crack, 0.0002, g.crackTau);
    Mono body = tone(0.25, [&](double t) { return g.bodyHz * 0.45 + g.bodyHz * std::exp(-t / 0.02); });
    envPerc(body, 0.0005, g.bodyTau);
    Mono tail = whiteNoise(g.tailTau * 4, rng);
    lowpass(tail, g.tailHz);
    envPerc(tail, 0.002, g.tailTau);
    Mono out = crack;
    mixInto(out, body, 0.0, 1.1);
    mixInto(out, tail, 0.001, 0.6);
    saturate(out, 1.8);
    // Only guns with a nonzero mechanical gain get the click, which is placed 0.16 s after the
    // shot.
    if (g.mechanical > 0) {
        Mono click = metal(0.08, 1900, 0.015, rng, 4);
        mixInto(click, noiseHit(0.03, 4000, 2, 0.0005, 0.004, rng), 0.0, 0.5);
        mixInto(out, click, 0.16, g.mechanical);
    }
    return out;
}

Mono ricochet(Rng& rng) {
    // The start pitch is drawn per sound. It falls by half roughly every 0.43 s (ln 2 / 1.6) and
    // carries a 2% vibrato at 30 Hz.
    double f0 = rng.range(2600, 3200);
    Mono whine = tone(0.45, [=](double t) { return f0 * std::exp(-t * 1.6) * (1 + 0.02 * std::sin(kTwoPi * 30 * t)); });
    envPoints(whine, {{0.0, 0.0}, {0.01, 1.0}, {0.15, 0.6}, {0.45, 0.0}});
    Mono ping = noiseHit(0.03, 3000, 2, 0.0005, 0.005, rng);
    mixInto(whine, ping, 0.0, 1.0);
    return whine;
}

Mono sprayHiss(double seconds, Rng& rng) {
    Mono n = whiteNoise(seconds, rng);
    highpass(n, 3000);
    peakEq(n, 6500, 1.0, 6);
    // A pump: the first push is strongest.
    envPoints(n, {{0.0, 0.0}, {0.02, 1.0}, {seconds * 0.6, 0.7}, {seconds, 0.0}});
    return n;
}

Mono sizzle(Rng& rng) {
    // The sparse crackle is boosted by 5 after the narrow band-pass. Its envelope starts at 0.2
    // rather than 0, so it begins already audible.
    Mono crackle = dust(0.4, 900, rng);
    bandpass(crackle, 4500, 1.2);
    scale(crackle, 5.0);
    envPoints(crackle, {{0.0, 0.2}, {0.05, 1.0}, {0.4, 0.0}});
    // The insect's last buzz, squeezed upward.
    Mono buzz = tone(
        0.3, [](double t) { return 420 + 900 * t; }, Wave::Saw);
    bandpass(buzz, 2200, 1.5);
    envPerc(buzz, 0.01, 0.09);
    mixInto(crackle, buzz, 0.02, 0.6);
    return crackle;
}

Mono cannonBoom(Rng& rng) {
    // The boom drops from 118 Hz toward 38 Hz, with a long 0.22 s decay under a shorter noise
    // blast.
    Mono boom = tone(0.9, [](double t) { return 38 + 80 * std::exp(-t / 0.04); });
    envPerc(boom, 0.002, 0.22);
    Mono blast = whiteNoise(0.9, rng);
    lowpass(blast, 1200);
    envPerc(blast, 0.001, 0.12);
    mixInto(boom, blast, 0.0, 0.9);
    Mono crack = noiseHit(0.05, 2500, 0.8, 0.0002, 0.01, rng);
    mixInto(boom, crack, 0.0, 0.5);
    saturate(boom, 1.5);
    return boom;
}

Mono metalCrash(Rng& rng) {
    // The two metal layers at 310 and 523 Hz are offset by 4 ms, and a low boom starting at 105 Hz
    // is added under them.
    Mono crash = metal(0.6, 310, 0.16, rng);
    mixInto(crash, metal(0.6, 523, 0.12, rng), 0.004, 0.8);
    mixInto(crash, noiseHit(0.4, 3500, 0.7, 0.001, 0.09, rng), 0.0, 0.8);
    Mono boom = tone(0.5, [](double t) { return 45 + 60 * std::exp(-t / 0.05); });
    envPerc(boom, 0.002, 0.15);
    mixInto(crash, boom, 0.0, 0.8);
    return crash;
}

Stereo bladeAttack(bool sword, bool hit, Rng& rng) {
    // The sword swing lasts 0.3 s and sweeps over 500–2600 Hz; the dagger's lasts 0.18 s over
    // 900–4200 Hz. On a hit, the impact lands at 75% of the swing, which is 0.225 s for the sword.
    double len = sword ? 0.3 : 0.18;
    Mono m = swish(len, sword ? 500 : 900, sword ? 2600 : 4200, rng);
    if (hit) {
        mixInto(m, fleshImpact(rng), len * 0.75, 1.6);
        if (sword) mixInto(m, metal(0.25, 1400, 0.05, rng, 4), len * 0.75, 0.15);
    } else {
        // The blade cuts only air and goes on: a longer, fading follow-through.
        mixInto(m, swish(len * 1.3, 300, 1800, rng), len * 0.6, 0.5);
        if (sword) mixInto(m, metal(0.6, 2350, 0.2, rng, 3), 0.02, 0.12);
    }
    return toStereo(m);
}

Stereo gunAttack(const GunSpec& g, bool hit, Rng& rng) {
    Mono shot = gunshot(g, rng);
    // The room is applied to the shot alone, so the impact or ricochet added afterwards stays dry.
    // The impact comes at 70 ms, and the ricochet at 80 ms through the five-argument Stereo
    // overload.
    Stereo s = addRoom(
        shot,
        RoomSpec{.size = 0.6, .damping = 0.5, .scale = 0.8, .wet = 0.25, .dry = 1.0, .tail = 0.5, .predelay = 0.01});
    if (hit) {
        Mono impact = fleshImpact(rng);
        mixInto(s, impact, 0.07, 1.4);
    } else {
        mixInto(s, ricochet(rng), 0.08, 0.5, 0.35);
    }
    return s;
}

}  // namespace

void addWeapons(Catalogue& c) {
    struct Gun {
        const char* stem;
        GunSpec shape;
    };
    // pistol, revolver, rifle, box-holster pistol, mini pistol, light rifle
    const Gun guns[] = {
        {"gun1", {2500, 0.012, 150, 0.05, 0.12, 1800, 0.0}}, {"gun2", {1800, 0.016, 110, 0.08, 0.2, 1400, 0.35}},
        {"gun3", {4200, 0.008, 130, 0.05, 0.35, 2500, 0.0}}, {"gun4", {2000, 0.014, 120, 0.07, 0.15, 1600, 0.5}},
        {"gun5", {3600, 0.007, 240, 0.03, 0.06, 3000, 0.0}}, {"gun6", {3200, 0.009, 135, 0.05, 0.25, 2200, 0.25}},
    };
    for (const auto& g : guns) {
        // The spec is copied and captured by value, so each generator holds its own copy,
        // independent of the local guns array.
        GunSpec shape = g.shape;
        c.effect(attackHitSound(g.stem), Family::Weapon, kShortMax,
                 [shape](Rng& rng) { return gunAttack(shape, true, rng); });
        c.effect(attackMissSound(g.stem), Family::Weapon, kShortMax,
                 [shape](Rng& rng) { return gunAttack(shape, false, rng); });
    }
    c.effect(attackHitSound("dagger"), Family::Weapon, kShortMax,
             [](Rng& rng) { return bladeAttack(false, true, rng); });
    c.effect(attackMissSound("dagger"), Family::Weapon, kShortMax,
             [](Rng& rng) { return bladeAttack(false, false, rng); });
    c.effect(attackHitSound("sword"), Family::Weapon, kShortMax, [](Rng& rng) { return bladeAttack(true, true, rng); });
    c.effect(attackMissSound("sword"), Family::Weapon, kShortMax,
             [](Rng& rng) { return bladeAttack(true, false, rng); });
    c.effect(attackHitSound("anticide"), Family::Weapon, kShortMax, [](Rng& rng) {
        Mono m = sprayHiss(0.45, rng);
        // The sizzle starts 0.15 s into the 0.45 s hiss.
        mixInto(m, sizzle(rng), 0.15, 0.9);
        return toStereo(m);
    });
    c.effect(attackMissSound("anticide"), Family::Weapon, kShortMax, [](Rng& rng) {
        Mono m = sprayHiss(0.45, rng);
        Mono drift = whiteNoise(0.6, rng);
        // The centre falls linearly and reaches 2400 Hz at the end of the 0.6 s drift, which
        // begins at 0.35 s.
        sweepBandpass(
            drift, [](double t) { return 6000 - 6000 * t; }, 1.0);
        envPoints(drift, {{0.0, 0.5}, {0.6, 0.0}});
        mixInto(m, drift, 0.35, 0.6);
        return addRoom(m, RoomSpec{.size = 0.5, .wet = 0.2, .tail = 0.3});
    });
    c.effect(attackHitSound("bomb1"), Family::Weapon, kShortMax, [](Rng& rng) {
        Stereo s = toStereo(cannonBoom(rng));
        // The metal crash follows the boom by 0.12 s.
        mixInto(s, metalCrash(rng), 0.12, 0.9);
        return s;
    });
    c.effect(attackMissSound("bomb1"), Family::Weapon, kShortMax, [](Rng& rng) {
        Mono boom = cannonBoom(rng);
        // A second boom, low-passed at 300 Hz, 0.35 s later and quieter, gives the miss a distant
        // echo inside a larger room.
        Mono far = cannonBoom(rng);
        lowpass(far, 300);
        mixInto(boom, far, 0.35, 0.45);
        return addRoom(boom, RoomSpec{.size = 0.8, .wet = 0.35, .tail = 0.5, .predelay = 0.03});
    });
}

}  // namespace vaskelith::soundgen
