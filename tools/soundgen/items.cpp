// Taking and using things: weapons, tools, supplies and armour. Pick-ups end
// on a bright, pleasant note so a find always sounds like good news.
#include <cmath>
#include <string>

#include "soundgen/recipes.h"

namespace vaskelith::soundgen {

namespace {

Mono chime(double midi, double seconds = 0.5, double tau = 0.18) {
    Mono m = additive(seconds, [=](double) { return midiToHz(midi); }, {1.0, 0.25, 0.1, 0.05});
    envPerc(m, 0.004, tau);
    return m;
}

Mono click(double hz, Rng& rng) {
    Mono m = noiseHit(0.03, hz, 2.0, 0.004, rng);
    mixInto(m, modal(0.04, {{hz * 0.5, 0.4, 0.006}}));
    return m;
}

Mono slideRack(Rng& rng) {
    Mono m = click(2800, rng);
    Mono slide = whiteNoise(0.08, rng);
    bandpass(slide, 1800, 1.5);
    envAR(slide, 0.01, 0.03);
    mixInto(m, slide, 0.02, 0.4);
    mixInto(m, click(2200, rng), 0.11, 1.0);
    mixInto(m, metal(0.2, 1500, 0.04, rng, 4), 0.11, 0.2);
    return m;
}

Mono magazine(double pitch, Rng& rng) {
    Mono m = click(1500 * pitch, rng);
    mixInto(m, modal(0.1, {{600 * pitch, 0.5, 0.02}, {1300 * pitch, 0.3, 0.015}}), 0.0, 0.7);
    mixInto(m, click(2600 * pitch, rng), 0.14, 1.0);
    mixInto(m, metal(0.15, 1900 * pitch, 0.03, rng, 3), 0.14, 0.2);
    return m;
}

Mono gulp(Rng& rng) {
    Mono m;
    for (int k = 0; k < 3; ++k) {
        Mono g = tone(0.1, [](double t) { return 260 - 900 * t; });
        envPerc(g, 0.01, 0.03);
        mixInto(g, noiseHit(0.08, 700, 1.5, 0.02, rng), 0.0, 0.3);
        mixInto(m, g, 0.22 * k, 1.0);
    }
    // Refreshed: a soft rising sparkle.
    mixInto(m, chime(84, 0.35, 0.1), 0.7, 0.3);
    mixInto(m, chime(88, 0.35, 0.1), 0.78, 0.3);
    return m;
}

}  // namespace

void addItems(Catalogue& c) {
    auto fx = [&c](const std::string& name, std::function<Mono(Rng&)> r) {
        c.effect(name, Family::Item, kShortMax, [r](Rng& rng) {
            return addRoom(r(rng), RoomSpec{.size = 0.3, .damping = 0.6, .scale = 0.5, .wet = 0.12, .tail = 0.2});
        });
    };

    // A blade drawn: a rising metallic ring.
    fx("sword", [](Rng& rng) {
        Mono slide = whiteNoise(0.35, rng);
        sweepBandpass(
            slide, [](double t) { return 2500 + 6000 * t; }, 3.0);
        envPoints(slide, {{0.0, 0.0}, {0.25, 0.6}, {0.35, 0.0}});
        mixInto(slide, metal(0.8, 1320, 0.25, rng, 4), 0.3, 0.35);
        mixInto(slide, chime(91, 0.5, 0.15), 0.32, 0.3);
        return slide;
    });
    // A gun picked up: the slide racked back and forward.
    fx("gun", [](Rng& rng) { return slideRack(rng); });
    // A spray can: glass-and-tin clink and a shake of liquid.
    fx("bottle", [](Rng& rng) {
        Mono m = modal(0.4, {{2100, 0.5, 0.08}, {3450, 0.3, 0.06}, {5200, 0.15, 0.04}});
        Mono slosh = whiteNoise(0.3, rng);
        bandpass(slosh, 900, 1.2);
        shape(slosh, [](double t) {
            return std::pow(std::sin(kPi * std::min(1.0, t / 0.3)), 2) * (0.5 + 0.5 * std::sin(kTwoPi * 9 * t));
        });
        mixInto(m, slosh, 0.1, 0.6);
        return m;
    });
    // A shell for the cannon: a heavy metal clunk and a latch.
    fx("bomb", [](Rng& rng) {
        Mono m = modal(0.4, {{140, 0.9, 0.08}, {420, 0.4, 0.06}, {910, 0.2, 0.04}});
        mixInto(m, noiseHit(0.05, 600, 0.8, 0.01, rng), 0.0, 0.7);
        mixInto(m, click(2000, rng), 0.2, 0.9);
        return m;
    });
    // Tools: a key ring, a card's snap, a paper's rustle.
    fx("key", [](Rng& rng) {
        Mono m;
        for (int k = 0; k < 6; ++k)
            mixInto(m, metal(0.25, rng.range(2400, 3600), 0.05, rng, 4), 0.05 * k + rng.range(0.0, 0.03), 0.3);
        mixInto(m, chime(88, 0.4, 0.12), 0.3, 0.25);
        return m;
    });
    fx("card", [](Rng& rng) {
        Mono flick = noiseHit(0.04, 3500, 1.5, 0.006, rng);
        mixInto(flick, modal(0.1, {{900, 0.4, 0.02}, {2300, 0.2, 0.01}}));
        mixInto(flick, chime(86, 0.3, 0.08), 0.08, 0.35);
        return flick;
    });
    fx("paper", [](Rng& rng) {
        Mono rustle = dust(0.45, 1500, rng);
        mixInto(rustle, whiteNoise(0.45, rng), 0.0, 0.08);
        bandpass(rustle, 4000, 0.6);
        scale(rustle, 4);
        shape(rustle, [](double t) {
            return std::sin(kPi * std::min(1.0, t / 0.45)) * (0.6 + 0.4 * std::sin(kTwoPi * 7 * t));
        });
        return rustle;
    });

    // Supplies in use.
    fx("drink", [](Rng& rng) { return gulp(rng); });
    const double clipPitch[] = {1.0, 0.8, 1.25, 0.7, 1.12};
    for (int k = 0; k < 5; ++k) {
        double p = clipPitch[k];
        fx("clip" + std::to_string(k + 1), [p](Rng& rng) { return magazine(p, rng); });
    }
    // The conversion kit: a ratchet turning, then a rising chord.
    fx("assemble", [](Rng& rng) {
        Mono m;
        for (int k = 0; k < 8; ++k) mixInto(m, click(2400 + 80 * k, rng), 0.06 * k, 0.8);
        mixInto(m, chime(72, 0.6), 0.55, 0.45);
        mixInto(m, chime(76, 0.6), 0.62, 0.45);
        mixInto(m, chime(79, 0.6), 0.69, 0.45);
        return m;
    });
    // The antidote herb: chewed.
    fx("eat", [](Rng& rng) {
        Mono m;
        for (int k = 0; k < 3; ++k) {
            Mono chew = dust(0.12, 2500, rng);
            bandpass(chew, 2200, 0.8);
            scale(chew, 5);
            envPerc(chew, 0.01, 0.04);
            mixInto(chew, noiseHit(0.1, 300, 0.8, 0.03, rng), 0.0, 0.5);
            mixInto(m, chew, 0.2 * k, 1.0);
        }
        mixInto(m, chime(81, 0.3, 0.1), 0.62, 0.25);
        return m;
    });

    // A supply taken: a bright two-note rise.
    fx("getthing", [](Rng&) {
        Mono m = chime(79, 0.5, 0.14);
        mixInto(m, chime(84, 0.6, 0.2), 0.09, 1.0);
        return m;
    });
    // Armour taken: a plate's clank under a lower, fuller rise.
    fx("getarmor", [](Rng& rng) {
        Mono m = metal(0.5, 330, 0.12, rng, 5);
        scale(m, 0.5);
        mixInto(m, chime(67, 0.5, 0.16), 0.1, 0.8);
        mixInto(m, chime(74, 0.6, 0.2), 0.19, 0.8);
        return m;
    });
}

}  // namespace vaskelith::soundgen
