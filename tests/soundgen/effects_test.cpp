// The effect files as the game and the player get them: valid, bounded,
// evenly loud, clean at the edges, and carrying their meaning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "audio_files.h"
#include "expected_names.h"
#include "sound/sound_names.h"
#include "soundgen/catalogue.h"
#include "soundgen/mastering.h"

namespace vaskelith::soundgen::testing {
namespace {

class EffectFiles : public ::testing::Test {
protected:
    static const Pcm& load(const std::string& name) {
        static std::map<std::string, Pcm> cache;
        auto it = cache.find(name);
        if (it == cache.end()) it = cache.emplace(name, readWav(runDir() / "sounds" / (name + ".wav"))).first;
        return it->second;
    }
    static double loudness(const Pcm& p) {
        Stereo s;
        s.l = p.l;
        s.r = p.r;
        return loudnessDb(s);
    }
};

TEST_F(EffectFiles, AreStereo16BitPcmWithinPeakLengthAndDcBounds) {
    const double ceiling = std::pow(10.0, -1.0 / 20.0);
    for (const auto& e : catalogue().effects()) {
        SCOPED_TRACE(e.name);
        const Pcm& p = load(e.name);
        EXPECT_EQ(p.rate, 44100);
        EXPECT_EQ(p.channels, 2);
        EXPECT_EQ(p.bits, 16);
        ASSERT_GT(p.frames(), 441u);
        EXPECT_LE(peak(p), ceiling);
        EXPECT_LE(double(p.frames()) / p.rate, maxEffectSeconds(e.name) + 1e-9);
        for (const auto* ch : {&p.l, &p.r}) {
            double mean = std::accumulate(ch->begin(), ch->end(), 0.0) / double(ch->size());
            EXPECT_LT(std::fabs(mean), 0.003) << "DC offset";
            // Soft ends: no click when the sound starts or is cut off by its end.
            EXPECT_LT(std::fabs(ch->front()), 0.01);
            EXPECT_LT(std::fabs(ch->back()), 0.01);
        }
    }
}

TEST_F(EffectFiles, ShareOneLoudnessSoNoCueDrownsAnother) {
    std::vector<std::pair<double, std::string>> levels;
    for (const auto& e : catalogue().effects())
        if (e.family != Family::Music && e.family != Family::Soft) levels.push_back({loudness(load(e.name)), e.name});
    std::sort(levels.begin(), levels.end());
    double median = levels[levels.size() / 2].first;
    EXPECT_GT(median, -30.0) << "effects are too quiet overall";
    for (const auto& [db, name] : levels) EXPECT_NEAR(db, median, 1.5) << name;
    // The soft cues stay clearly under the rest, yet audible.
    for (const auto& e : catalogue().effects())
        if (e.family == Family::Soft) {
            EXPECT_LT(loudness(load(e.name)), median - 8.0) << e.name;
            EXPECT_GT(loudness(load(e.name)), median - 16.0) << e.name;
        }
}

// The first sample within 40 dB of the peak.
std::size_t onsetOf(const Pcm& p) {
    const double threshold = 0.01 * peak(p);
    for (std::size_t i = 0; i < p.frames(); ++i)
        if (std::fabs(p.l[i]) >= threshold || std::fabs(p.r[i]) >= threshold) return i;
    return 0;
}

// Low and slow: two beats, the second well after the first, with their
// energy far below the bright cues of the game.
TEST_F(EffectFiles, HeartbeatIsTwoLowBeats) {
    const Pcm& p = load("heartbeat");
    const std::size_t window = p.rate / 20;  // 50 ms
    std::vector<double> levels;
    for (std::size_t at = 0; at + window <= p.frames(); at += window) levels.push_back(rms(p.l, at, at + window));
    const double loudest = *std::max_element(levels.begin(), levels.end());
    // Beats: windows that rise above a third of the loudest, the two halves
    // of one beat ("lub-dub", under 0.3 s apart) counted once.
    std::vector<std::size_t> onsets;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const bool rises = levels[k] >= loudest / 3 && (k == 0 || levels[k - 1] < loudest / 3);
        if (rises && (onsets.empty() || double(k - onsets.back()) * window / p.rate > 0.3)) onsets.push_back(k);
    }
    ASSERT_EQ(onsets.size(), 2u) << "two beats";
    const double apart = double(onsets[1] - onsets[0]) * window / p.rate;
    EXPECT_GT(apart, 0.5);
    EXPECT_LT(apart, 1.1);
    EXPECT_GT(toneLevel(p.l, p.rate, 110), 10.0 * toneLevel(p.l, p.rate, 1000)) << "low, not bright";
}

class Alarms : public EffectFiles, public ::testing::WithParamInterface<int> {};

TEST_P(Alarms, SideIsTheChannelAndUpDownIsTheGlide) {
    const int d = GetParam();
    const Pcm& left = load(alarmSound(d, AlarmSide::Left));
    const Pcm& right = load(alarmSound(d, AlarmSide::Right));
    EXPECT_GT(rms(left.l), 4.0 * rms(left.r));
    EXPECT_GT(rms(right.r), 4.0 * rms(right.l));
    for (const std::string& centred : {alarmSound(d), alarmSound(d, AlarmSide::Up), alarmSound(d, AlarmSide::Down)}) {
        const Pcm& p = load(centred);
        EXPECT_NEAR(rms(p.l), rms(p.r), 0.05 * rms(p.l)) << centred << " not centred";
    }
    auto firstAndLast = [](const Pcm& p) {
        std::size_t third = p.frames() / 3;
        return std::pair{crossingsPerSecond(p.l, p.rate, 0, third),
                         crossingsPerSecond(p.l, p.rate, p.frames() - third, p.frames())};
    };
    auto [upStart, upEnd] = firstAndLast(load(alarmSound(d, AlarmSide::Up)));
    auto [downStart, downEnd] = firstAndLast(load(alarmSound(d, AlarmSide::Down)));
    EXPECT_GT(upEnd, upStart * 1.15) << "alarm u must rise";
    EXPECT_LT(downEnd, downStart / 1.15) << "alarm d must fall";
}

class NeighbouringAlarms : public EffectFiles, public ::testing::WithParamInterface<int> {};

TEST_P(NeighbouringAlarms, CloserIsHigher) {
    auto pitch = [](const Pcm& p) { return crossingsPerSecond(p.l, p.rate, 0, p.frames()); };
    const int d = GetParam();
    std::vector<std::pair<std::string, std::string>> nearAndFar = {{alarmSound(d), alarmSound(d + 1)}};
    for (const AlarmSide side : kAlarmSides) nearAndFar.push_back({alarmSound(d, side), alarmSound(d + 1, side)});
    for (const auto& [near, far] : nearAndFar) EXPECT_GT(pitch(load(near)), pitch(load(far)) * 1.05) << near;
}

TEST_P(Alarms, InReachIsABrightWarbleOutOfReachAPurePing) {
    // Brightness: how much faster the wave moves than a sine at its pitch
    // would. A sine scores about 1; the in-reach square-wave warble far more.
    auto brightness = [](const Pcm& p) {
        std::vector<float> diff(p.l.size());
        for (std::size_t i = 1; i < p.l.size(); ++i) diff[i] = p.l[i] - p.l[i - 1];
        double f = crossingsPerSecond(p.l, p.rate, 0, p.frames());
        return rms(diff) / rms(p.l) / (2.0 * std::sin(M_PI * f / p.rate));
    };
    const std::string inReach = alarmSound(GetParam());
    double plain = brightness(load(inReach));
    for (const AlarmSide side : kAlarmSides) {
        const std::string outOfReach = alarmSound(GetParam(), side);
        double ping = brightness(load(outOfReach));
        EXPECT_LT(ping, 1.3) << outOfReach;
        EXPECT_GT(plain, 1.25 * ping) << inReach << " vs " << outOfReach;
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, Alarms, ::testing::Range(0, 11));
INSTANTIATE_TEST_SUITE_P(Distances, NeighbouringAlarms, ::testing::Range(0, 10));

class Footsteps : public EffectFiles, public ::testing::WithParamInterface<int> {};

TEST_P(Footsteps, MarkedStepIsTheSameStepWithAMarkerTone) {
    const int set = GetParam() / kFloorSounds, floor = GetParam() % kFloorSounds;
    const Pcm& step = load(stepSound(set, floor));
    const Pcm& marked = load(beepStepSound(set, floor));
    // The first 50 ms, before the marker comes in, are the same step (up to
    // level, and what the peak limiter shaved off): one floor, not two.
    std::size_t span = 2205;
    double dot = 0, a = 0, b = 0;
    for (std::size_t i = 0; i < span; ++i) {
        dot += double(step.l[i]) * marked.l[i];
        a += double(step.l[i]) * step.l[i];
        b += double(marked.l[i]) * marked.l[i];
    }
    EXPECT_GT(dot / std::sqrt(a * b), 0.9);
    // The marker: a clear 1760 Hz tone that the plain step does not have.
    double stepTone = toneLevel(step.l, step.rate, 1760) / rms(step.l);
    double markedTone = toneLevel(marked.l, marked.rate, 1760) / rms(marked.l);
    EXPECT_GT(markedTone, 4.0 * stepTone);
}

class FloorsInBothSets : public EffectFiles, public ::testing::WithParamInterface<int> {};

// What a room adds is what differs between the ears (the step itself is in
// the middle): the share of the energy in L - R from 100 ms after the onset.
double roomShare(const Pcm& p) {
    const std::size_t from = onsetOf(p) + static_cast<std::size_t>(p.rate / 10);
    double side = 0, all = 0;
    for (std::size_t i = 0; i < p.frames(); ++i) {
        all += 0.5 * (double(p.l[i]) * p.l[i] + double(p.r[i]) * p.r[i]);
        const double s = 0.5 * (double(p.l[i]) - p.r[i]);
        if (i >= from) side += s * s;
    }
    return side / all;
}

TEST_P(FloorsInBothSets, AHallStillRingsAroundTheStep) {
    const int floor = GetParam();
    const double small = roomShare(load(stepSound(0, floor)));
    const double hall = roomShare(load(stepSound(1, floor)));
    EXPECT_GT(hall, 0.01) << "floor " << floor;
    EXPECT_GT(hall, 10.0 * small) << "floor " << floor;
}

// A step is taken every 200 to 300 ms: each one, with whatever rides on it,
// must be over before the next, or four of them ring at once and the cues
// in between are lost.
TEST_F(EffectFiles, StepsFallAwayBeforeTheNextStep) {
    std::vector<std::string> names;
    for (int set = 0; set <= 1; ++set) {
        for (int floor = 0; floor < kFloorSounds; ++floor) {
            names.push_back(stepSound(set, floor));
            names.push_back(beepStepSound(set, floor));
        }
        names.push_back(hitWallSound(set));
    }
    for (const std::string& name : names) {
        const Pcm& p = load(name);
        const double top = peak(p);
        const std::size_t onset = onsetOf(p);
        auto loudestFrom = [&p, onset](double seconds) {
            double m = 0;
            for (std::size_t i = onset + static_cast<std::size_t>(seconds * p.rate); i < p.frames(); ++i)
                m = std::max({m, double(std::fabs(p.l[i])), double(std::fabs(p.r[i]))});
            return m;
        };
        EXPECT_LT(toDb(loudestFrom(0.25)) - toDb(top), -20.0) << name << ": still loud 250 ms after the onset";
        EXPECT_LT(toDb(loudestFrom(0.7)) - toDb(top), -60.0) << name << ": not silent 700 ms after the onset";
    }
}

// A step or a jump onto a cell that holds something plays the move and its
// cue at the same moment, and the mixer adds them sample by sample: at full
// effects volume every pair of both sound sets stays under full scale, with
// half a decibel to spare, so that the cue never clips (as 16-bit samples
// added the way the mixer adds them).
TEST_F(EffectFiles, AMoveAndItsCueTogetherStayUnderFullScale) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int set = 0; set <= 1; ++set) {
        for (int floor = 0; floor < kFloorSounds; ++floor) pairs.emplace_back(stepSound(set, floor), beepStepSound(set, floor));
        pairs.emplace_back(jumpSound(set), beepJumpSound(set));
    }
    const double limit = std::pow(10.0, -0.5 / 20.0) * 32767.0;
    double loudest = 0;
    std::string loudestPair;
    for (const auto& [move, cue] : pairs) {
        const Pcm& a = load(move);
        const Pcm& b = load(cue);
        long top = 0;
        for (std::size_t i = 0; i < std::max(a.frames(), b.frames()); ++i)
            for (const auto channel : {&Pcm::l, &Pcm::r}) {
                const auto sample = [&](const Pcm& p) {
                    return i < p.frames() ? std::lround((p.*channel)[i] * 32768.0) : 0L;
                };
                top = std::max(top, std::labs(sample(a) + sample(b)));
            }
        EXPECT_LE(top, limit) << move << " + " << cue << " peaks at " << toDb(top / 32768.0) << " dBFS";
        if (top > loudest) loudest = static_cast<double>(top), loudestPair = move + " + " + cue;
    }
    ::testing::Test::RecordProperty("loudest_pair", loudestPair + " " + std::to_string(toDb(loudest / 32768.0)));
}

INSTANTIATE_TEST_SUITE_P(Floors, Footsteps, ::testing::Range(0, 20));
INSTANTIATE_TEST_SUITE_P(Floors, FloorsInBothSets, ::testing::Range(0, 10));

// Cues that must never be mistaken for each other: coarse spectra and
// envelopes differ between every pair in a group.
std::vector<double> fingerprint(const Pcm& p) {
    std::vector<double> f;
    const double bands[] = {80, 160, 320, 640, 1280, 2560, 5120, 10240};
    double total = 0;
    for (double hz : bands) {
        double lv = 0;
        for (double k : {0.8, 0.9, 1.0, 1.1, 1.25}) lv += toneLevel(p.l, p.rate, hz * k);
        f.push_back(lv);
        total += lv;
    }
    for (auto& v : f) v = std::log10(v / total + 1e-6);
    // Where the energy sits in time, and how long the sound is, weigh as much.
    double centroid = 0, energy = 0;
    for (std::size_t i = 0; i < p.frames(); ++i) {
        double e = double(p.l[i]) * p.l[i] + double(p.r[i]) * p.r[i];
        centroid += e * double(i);
        energy += e;
    }
    f.push_back(4.0 * centroid / energy / p.rate);
    f.push_back(2.0 * double(p.frames()) / p.rate);
    return f;
}

double distance(const std::vector<double>& a, const std::vector<double>& b) {
    double s = 0;
    for (std::size_t i = 0; i < a.size(); ++i) s += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(s);
}

struct Group {
    const char* what;
    std::vector<std::string> names;
};

class DistinctCues : public EffectFiles, public ::testing::WithParamInterface<Group> {};

TEST_P(DistinctCues, EveryPairDiffers) {
    const auto& g = GetParam();
    std::vector<std::vector<double>> prints;
    for (const auto& n : g.names) prints.push_back(fingerprint(load(n)));
    for (std::size_t i = 0; i < g.names.size(); ++i)
        for (std::size_t j = i + 1; j < g.names.size(); ++j)
            EXPECT_GT(distance(prints[i], prints[j]), 0.25) << g.names[i] << " vs " << g.names[j];
}

std::vector<Group> groups() {
    std::vector<Group> v;
    for (const char* w : {"dagger", "gun1", "gun2", "gun3", "gun4", "gun5", "gun6", "sword", "anticide", "bomb1"})
        v.push_back({w, {attackHitSound(w), attackMissSound(w)}});
    v.push_back(
        {"strikes", {"atk1", "atk2", "atk3", "atk4", "atk5", "atk6", "atk7", "atk8", "atk10", "atk17", "atk26"}});
    v.push_back(
        {"deaths", {"die0",  "die1",  "die2",  "die4",  "die11", "die12", "die13", "die15", "die16", "die17", "die18",
                    "die21", "die22", "die25", "die26", "die30", "die31", "die32", "die33", "die34", "die51"}});
    v.push_back({"refusals", {hitWallSound(0), "barrier", "cant", "ban", "lock1", "lock2", "empty", "nobullet"}});
    Group weapons{"weapons", {}};
    for (const char* w : {"dagger", "sword", "gun1", "anticide", "bomb1"}) weapons.names.push_back(attackHitSound(w));
    v.push_back(weapons);
    Group floors{"floors", {}};
    for (const int floor : {0, 1, 2, 5, 6, 9}) floors.names.push_back(stepSound(0, floor));
    v.push_back(floors);
    v.push_back({"hazards", {"fire", "electric", "acid", "whirlpool", "blade", "arrows"}});
    // The warning that follows a blow must not be taken for another blow.
    v.push_back({"blowsAndTheHeartbeat",
                 {"heartbeat", "atk1", "atk2", "atk3", "atk4", "atk5", "atk6", "atk7", "atk8", "atk10", "atk17",
                  "atk26", "fire", "electric", "acid", "whirlpool", "blade", "arrows", "die0"}});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Groups, DistinctCues, ::testing::ValuesIn(groups()),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vaskelith::soundgen::testing
