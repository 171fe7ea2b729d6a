// Proximity alarms. Distance is pitch and pace (closer = higher and faster);
// side is the channel (l/r) or the direction of the glide (u rises, d falls).
// An enemy within reach gives a centred two-tone warble that no out-of-reach
// alarm resembles; out of reach the beeps are soft pure pings.
#include <cmath>
#include <string>

#include "soundgen/recipes.h"

namespace vaskelith::soundgen {

namespace {

double alarmHz(int d) { return 1760.0 * std::pow(2.0, -0.2 * d); }
double alarmGap(int d) { return 0.075 + 0.016 * d; }
int alarmBeeps(int d) { return d <= 2 ? 4 : (d <= 6 ? 3 : 2); }

Stereo inReach(int d) {
    double f = alarmHz(d), gap = alarmGap(d);
    Mono m;
    for (int k = 0; k < alarmBeeps(d); ++k) {
        double fk = (k % 2 == 0) ? f : f * 1.335;
        Mono b = tone(gap * 0.8, fk, Wave::Square);
        // Keep the odd harmonics even at the highest pitch: the buzz is the cue.
        lowpass(b, 10000);
        envAR(b, 0.004, 0.015);
        mixInto(m, b, k * gap);
    }
    return toStereo(m);
}

Stereo outOfReach(int d, AlarmSide side) {
    double f = alarmHz(d), gap = alarmGap(d) * 1.15;
    Mono m;
    int beeps = alarmBeeps(d);
    for (int k = 0; k < beeps; ++k) {
        double from = f, to = f;
        // One glide over the whole alarm, from a fifth below the distance pitch
        // to a fifth above (u) or back (d), cut into beeps: the pitch centre still
        // tells the distance.
        if (side == AlarmSide::Up || side == AlarmSide::Down) {
            double u0 = double(k) / beeps, u1 = (k + 0.85) / beeps;
            if (side == AlarmSide::Down) {
                u0 = 1.0 - u0;
                u1 = 1.0 - u1;
            }
            from = f * std::pow(1.5, 2.0 * u0 - 1.0);
            to = f * std::pow(1.5, 2.0 * u1 - 1.0);
        }
        double len = gap * 0.85;
        Mono b = additive(len, [=](double t) { return from * std::pow(to / from, t / len); }, {1.0, 0.12, 0.05});
        envPoints(b, {{0.0, 0.0}, {0.004, 1.0}, {len * 0.5, 0.7}, {len, 0.0}});
        mixInto(m, b, k * gap);
    }
    Stereo s;
    if (side == AlarmSide::Left || side == AlarmSide::Right) {
        // Mostly one side; a faint trace on the other keeps it natural on
        // headphones without blurring the side.
        Mono faint = m;
        scale(faint, 0.1);
        s.l = side == AlarmSide::Left ? m : faint;
        s.r = side == AlarmSide::Left ? faint : m;
    } else {
        s = toStereo(m);
    }
    return s;
}

}  // namespace

void addAlarms(Catalogue& c) {
    for (int d = 0; d <= 10; ++d) {
        c.effect(alarmSound(d), Family::Alarm, kShortMax, [d](Rng&) { return inReach(d); });
        for (const AlarmSide side : kAlarmSides)
            c.effect(alarmSound(d, side), Family::Alarm, kShortMax, [d, side](Rng&) { return outOfReach(d, side); });
    }
}

}  // namespace vaskelith::soundgen
