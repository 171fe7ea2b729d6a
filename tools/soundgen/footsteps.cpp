// Footsteps, jumps, walls and dropped items: the floor and the size of the
// space are what the player hears with every move.
#include <cmath>
#include <string>

#include "soundgen/recipes.h"

namespace vaskelith::soundgen {

namespace {

// Heel then toe: the two halves of a hard-soled step.
Mono heelToe(const Mono& hit, double gap, double toeGain) {
    Mono out = hit;
    mixInto(out, hit, gap, toeGain);
    return out;
}

Mono hardStep(Rng& rng, double centre, double body) {
    Mono hit = noiseHit(0.06, centre, 1.4, 0.007, rng);
    mixInto(hit, modal(0.08, {{body, 0.5, 0.018}, {body * 2.3, 0.25, 0.01}}));
    return heelToe(hit, 0.032 + 0.01 * rng.uniform(), 0.45);
}

Mono snowStep(Rng& rng) {
    Mono grains = dust(0.22, 2600, rng);
    bandpass(grains, 2600, 0.7);
    highpass(grains, 900);
    envPoints(grains, {{0.0, 0.0}, {0.03, 1.0}, {0.12, 0.8}, {0.22, 0.0}});
    scale(grains, 6.0);
    Mono press = noiseHit(0.2, 350, 0.8, 0.05, rng);
    mixInto(grains, press, 0.0, 0.8);
    return grains;
}

Mono woodFloorStep(Rng& rng) {
    Mono hit = noiseHit(0.1, 900, 1.2, 0.02, rng);
    mixInto(hit, modal(0.12, {{150, 0.8, 0.045}, {330, 0.35, 0.03}, {610, 0.1, 0.02}}));
    return heelToe(hit, 0.045, 0.5);
}

Mono carpetStep(Rng& rng) {
    Mono hit = noiseHit(0.1, 400, 0.8, 0.03, rng);
    lowpass(hit, 700);
    return heelToe(hit, 0.05, 0.6);
}

Mono tunnelStep(Rng& rng) {
    Mono dry = hardStep(rng, 1600, 95);
    Mono out = dry;
    // Close parallel walls: a quick flutter of echoes.
    for (int k = 1; k <= 4; ++k) mixInto(out, dry, 0.038 * k, std::pow(0.45, k));
    lowpass(out, 5000);
    return out;
}

Mono waterStep(Rng& rng) {
    Mono splash = whiteNoise(0.32, rng);
    sweepBandpass(
        splash, [](double t) { return 700 + 2600 * std::min(1.0, t / 0.12); }, 1.1);
    // Over before the next step: a splash that is still hissing at 250 ms
    // blurs the walk.
    envPoints(splash, {{0.0, 0.0}, {0.012, 1.0}, {0.08, 0.45}, {0.17, 0.06}, {0.25, 0.0}});
    Mono slosh = brownNoise(0.3, rng);
    lowpass(slosh, 500);
    envPerc(slosh, 0.02, 0.055);
    mixInto(splash, slosh, 0.0, 0.8);
    for (int k = 0; k < 4; ++k) {
        double f0 = rng.range(450, 900);
        Mono b = tone(0.03, [f0](double t) { return f0 * (1.0 + 18.0 * t); });
        envPerc(b, 0.002, 0.01);
        mixInto(splash, b, rng.range(0.04, 0.15), 0.25);
    }
    return splash;
}

Mono stoneStep(Rng& rng) {
    Mono hit = noiseHit(0.05, 3200, 1.5, 0.005, rng);
    // Hard stone rings, but briefly: under a hall's tail a longer ring would
    // still be sounding at the next step.
    mixInto(hit, modal(0.4, {{1240, 0.22, 0.1}, {2870, 0.14, 0.075}, {4410, 0.07, 0.055}, {180, 0.35, 0.02}}));
    return heelToe(hit, 0.04, 0.35);
}

Mono metalStep(Rng& rng) {
    Mono hit = noiseHit(0.05, 2400, 1.2, 0.006, rng);
    mixInto(hit, metal(0.3, 380 + 40 * rng.uniform(), 0.1, rng), 0.0, 0.12);
    return heelToe(hit, 0.035, 0.5);
}

Mono gravelStep(Rng& rng) {
    Mono grains = dust(0.16, 1800, rng);
    bandpass(grains, 1900, 0.9);
    envPerc(grains, 0.005, 0.05);
    scale(grains, 5.0);
    mixInto(grains, noiseHit(0.08, 250, 0.8, 0.02, rng), 0.0, 0.6);
    return grains;
}

Mono grassStep(Rng& rng) {
    Mono rustle = whiteNoise(0.3, rng);
    bandpass(rustle, 3600, 0.6);
    // Leaves brushing: a few soft bumps rather than one hit.
    double b1 = rng.range(0.0, 0.03), b2 = rng.range(0.07, 0.11), b3 = rng.range(0.14, 0.18);
    shape(rustle, [=](double t) {
        auto bump = [t](double at, double w) { return std::exp(-std::pow((t - at) / w, 2)); };
        return bump(b1 + 0.03, 0.03) + 0.7 * bump(b2, 0.035) + 0.4 * bump(b3, 0.04);
    });
    Mono twig = noiseHit(0.02, 1500, 2.0, 0.003, rng);
    mixInto(rustle, twig, rng.range(0.02, 0.06), 0.5);
    mixInto(rustle, noiseHit(0.08, 220, 0.8, 0.025, rng), 0.0, 0.5);
    return rustle;
}

}  // namespace

Mono footstep(int floor, Rng& rng) {
    switch (floor) {
        case 0: return hardStep(rng, 2300, 115);
        case 1: return snowStep(rng);
        case 2: return woodFloorStep(rng);
        case 3: return carpetStep(rng);
        case 4: return tunnelStep(rng);
        case kWaterFloor: return waterStep(rng);
        case 6: return stoneStep(rng);
        case 7: return metalStep(rng);
        case 8: return gravelStep(rng);
        default: return grassStep(rng);
    }
}

Stereo placeInSet(const Mono& dry, int soundSet, double pan) {
    if (soundSet == 0) {
        // A small room: the walls are close, a trace of early reflection only.
        RoomSpec small{
            .size = 0.2, .damping = 0.7, .scale = 0.35, .wet = 0.12, .dry = 1.0, .tail = 0.12, .predelay = 0.0};
        return addRoom(dry, small, pan);
    }
    RoomSpec hall{.size = 0.82, .damping = 0.35, .scale = 1.0, .wet = 0.55, .dry = 1.0, .tail = 1.0, .predelay = 0.025};
    return addRoom(dry, hall, pan);
}

Stereo placeStepInSet(const Mono& dry, int soundSet) {
    if (soundSet == 0) return placeInSet(dry, soundSet);
    // The walls far off (the predelay) and a loud, bright tail, but one that
    // is faded out within a third of a second: a step is taken every 200 to
    // 300 ms, and each must be heard apart from the one before.
    RoomSpec hall{.size = 0.82,
                  .damping = 0.35,
                  .scale = 1.0,
                  .wet = 2.5,
                  .dry = 1.0,
                  .tail = 0.5,
                  .predelay = 0.04,
                  .decay = 0.34};
    return addRoom(dry, hall);
}

// The move as it lies under its cue, in the cue's own file: quiet, for the
// game plays the move's own file with the cue, and the two add up.
constexpr double kMoveUnderCuePeak = 0.24;

// Two quick pings, gone 20 dB within a tenth of a second of the second one:
// the step after it must not start inside the marker.
Mono markerTone() {
    Mono m = additive(0.14, [](double) { return 1760.0; }, {1.0, 0.0, 0.18});
    envPerc(m, 0.003, 0.032);
    Mono m2 = additive(0.14, [](double) { return 2637.0; }, {1.0, 0.0, 0.1});
    envPerc(m2, 0.003, 0.036);
    mixInto(m, m2, 0.06, 0.8);
    return m;
}

namespace {

Mono jumpOnly(Rng& rng) {
    Mono whoosh = whiteNoise(0.3, rng);
    sweepBandpass(
        whoosh, [](double t) { return 500 + 1400 * std::sin(kPi * std::min(1.0, t / 0.3)); }, 1.5);
    envPoints(whoosh, {{0.0, 0.0}, {0.12, 0.5}, {0.3, 0.0}});
    Mono land = noiseHit(0.15, 700, 0.9, 0.03, rng);
    mixInto(land, modal(0.2, {{85, 1.0, 0.06}, {190, 0.4, 0.04}}));
    mixInto(whoosh, land, 0.3, 1.3);
    return whoosh;
}

Mono wallHit(Rng& rng) {
    Mono thud = tone(0.18, [](double t) { return 60 + 90 * std::exp(-t / 0.02); });
    envPerc(thud, 0.001, 0.05);
    Mono slap = noiseHit(0.06, 500, 0.7, 0.012, rng);
    mixInto(thud, slap, 0.0, 0.7);
    Mono grit = noiseHit(0.08, 2200, 1.0, 0.015, rng);
    mixInto(thud, grit, 0.004, 0.12);
    return thud;
}

Mono dropWeapon(Rng& rng) {
    Mono clang = metal(0.5, 620 + 60 * rng.uniform(), 0.12, rng);
    Mono out = clang;
    mixInto(out, clang, 0.13, 0.45);
    mixInto(out, clang, 0.21, 0.2);
    mixInto(out, noiseHit(0.05, 300, 0.8, 0.01, rng), 0.0, 0.6);
    return out;
}

Mono dropThing(Rng& rng) {
    Mono box = modal(0.15, {{290, 0.8, 0.03}, {640, 0.3, 0.02}});
    mixInto(box, noiseHit(0.05, 800, 0.9, 0.01, rng), 0.0, 0.7);
    Mono out = box;
    mixInto(out, box, 0.09, 0.35);
    return out;
}

Mono dropArmor(Rng& rng) {
    Mono thud = modal(0.3, {{75, 1.0, 0.07}, {160, 0.5, 0.05}});
    mixInto(thud, noiseHit(0.1, 400, 0.7, 0.03, rng), 0.0, 0.8);
    for (int k = 0; k < 7; ++k)
        mixInto(thud, metal(0.15, rng.range(2200, 3400), 0.03, rng, 4), rng.range(0.0, 0.25), 0.12);
    return thud;
}

Mono dropWater(Rng& rng) {
    Mono plop = tone(0.06, [](double t) { return 280 * std::exp(t * 25); });
    envPerc(plop, 0.001, 0.02);
    Mono splash = noiseHit(0.3, 1700, 0.8, 0.06, rng);
    mixInto(plop, splash, 0.005, 0.7);
    for (int k = 0; k < 5; ++k) {
        double f0 = rng.range(500, 1100);
        Mono b = tone(0.03, [f0](double t) { return f0 * (1.0 + 20.0 * t); });
        envPerc(b, 0.002, 0.008);
        mixInto(plop, b, rng.range(0.08, 0.35), 0.25);
    }
    return plop;
}

Mono drop(DropSound what, Rng& rng) {
    switch (what) {
        case DropSound::Weapon: return dropWeapon(rng);
        case DropSound::Supply: return dropThing(rng);
        case DropSound::Armor: return dropArmor(rng);
        case DropSound::Water: break;
    }
    return dropWater(rng);
}

}  // namespace

void addFootsteps(Catalogue& c) {
    for (int set = 0; set < kSoundSets; ++set)
        for (int floor = 0; floor < kFloorSounds; ++floor) {
            const std::string step = stepSound(set, floor);
            c.effect(step, Family::Footstep, kShortMax,
                     [=](Rng& rng) { return placeStepInSet(footstep(floor, rng), set); });
            // The very same step (same seed), with the marker on top. The
            // marker rings in no hall: it is news for the player, not a
            // sound of the place, and it must stand out of the step's tail.
            c.effect(beepStepSound(set, floor), Family::Footstep, kShortMax, [=](Rng&) {
                Rng stepRng(step);
                Mono m = footstep(floor, stepRng);
                normalizePeak(m, kMoveUnderCuePeak);
                Stereo s = placeStepInSet(m, set);
                mixInto(s, placeInSet(markerTone(), 0), 0.06, 0.5);
                return s;
            });
        }
    for (int set = 0; set < kSoundSets; ++set) {
        c.effect(jumpSound(set), Family::Footstep, kShortMax, [=](Rng& rng) { return placeInSet(jumpOnly(rng), set); });
        c.effect(beepJumpSound(set), Family::Footstep, kShortMax, [=](Rng&) {
            Rng jumpRng(jumpSound(set));
            Mono m = jumpOnly(jumpRng);
            normalizePeak(m, kMoveUnderCuePeak);
            mixInto(m, markerTone(), 0.36, 0.5);
            return placeInSet(m, set);
        });
        c.effect(hitWallSound(set), Family::Footstep, kShortMax,
                 [=](Rng& rng) { return placeStepInSet(wallHit(rng), set); });
        for (const DropSound what : kDropSounds)
            c.effect(dropSound(what, set), Family::Item, kShortMax,
                     [=](Rng& rng) { return placeInSet(drop(what, rng), set); });
    }
}

}  // namespace vaskelith::soundgen
