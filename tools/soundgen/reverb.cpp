/*
 * Stereo reverb built from per-channel banks of damped feedback combs summed into a chain of
 * all-passes. wetInto drives two such channels from the input, behind a shared predelay. It either
 * renders once with silence after the input (addRoom) or runs the input twice as a loop and keeps
 * only the second pass (loopRoom). Both public functions then blend the dry input and the wet
 * signal with the room's dry and wet levels.
 */
#include "soundgen/reverb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vaskelith::soundgen {

namespace {

class Comb {
public:
    // A length of at least 1 keeps the modulo in process defined.
    explicit Comb(std::size_t n) : buf_(std::max<std::size_t>(n, 1), 0.0) {}
    double process(double x, double feedback, double damp) {
        // The output is the sample written n calls earlier; store_ is a one-pole lowpass of it, so
        // a larger damp feeds back a darker signal.
        double y = buf_[i_];
        store_ = y * (1.0 - damp) + store_ * damp;
        buf_[i_] = x + store_ * feedback;
        i_ = (i_ + 1) % buf_.size();
        return y;
    }

private:
    std::vector<double> buf_;
    std::size_t i_ = 0;
    double store_ = 0;
};

class Allpass {
public:
    explicit Allpass(std::size_t n) : buf_(std::max<std::size_t>(n, 1), 0.0) {}
    double process(double x) {
        double b = buf_[i_];
        double y = -x + b;
        // Fixed 0.5 feedback; the output is the delayed value minus the input.
        buf_[i_] = x + b * 0.5;
        i_ = (i_ + 1) % buf_.size();
        return y;
    }

private:
    std::vector<double> buf_;
    std::size_t i_ = 0;
};

constexpr std::array<int, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpasses{556, 441, 341, 225};
constexpr int kSpread = 23;

class Channel {
public:
    Channel(double scale, int spread) {
        // Right-channel lines are kSpread samples longer before scaling, so the sides decorrelate;
        // with scale 0.5 the first left comb is 558 samples and the right 569.
        for (int c : kCombs) combs_.emplace_back(static_cast<std::size_t>((c + spread) * scale));
        for (int a : kAllpasses) alls_.emplace_back(static_cast<std::size_t>((a + spread) * scale));
    }
    double process(double x, double feedback, double damp) {
        double y = 0;
        // The combs run in parallel on the same input and are summed, then the sum passes through
        // the all-passes in series.
        for (auto& c : combs_) y += c.process(x, feedback, damp);
        for (auto& a : alls_) y = a.process(y);
        return y;
    }

private:
    std::vector<Comb> combs_;
    std::vector<Allpass> alls_;
};

// Runs the wet path over `in` (n samples, then silence up to `total`).
void wetInto(const Stereo& in, std::size_t total, const RoomSpec& room, Stereo& wet, std::size_t passes) {
    Channel cl(room.scale, 0), cr(room.scale, kSpread);
    // Size 0..1 maps feedback to 0.7..0.98 and damping 0..1 maps to 0..0.4, so the comb loops stay
    // below unity gain.
    double feedback = 0.7 + 0.28 * std::clamp(room.size, 0.0, 1.0);
    double damp = std::clamp(room.damping, 0.0, 1.0) * 0.4;
    std::size_t pre = samplesFor(room.predelay);
    // One slot more than the predelay: writing, advancing, then reading returns the value written
    // pre samples earlier; with pre 0 the single slot returns the value just written.
    std::vector<double> preL(pre + 1, 0.0), preR(pre + 1, 0.0);
    std::size_t pi = 0;
    std::size_t n = in.size();
    wet.resize(total);
    for (std::size_t pass = 0; pass < passes; ++pass) {
        bool last = pass + 1 == passes;
        std::size_t len = last ? total : n;
        for (std::size_t i = 0; i < len; ++i) {
            double xl = 0, xr = 0;
            // With several passes the input is read modulo its length, so the kept pass starts
            // with the loop's own end already in the delay lines.
            if (passes > 1) {
                xl = in.l[i % n];
                xr = in.r[i % n];
            } else if (i < n) {
                xl = in.l[i];
                xr = in.r[i];
            }
            double x = (xl + xr) * 0.5 * 0.03;  // input gain keeps the combs in range
            preL[pi] = x;
            preR[pi] = x;
            pi = (pi + 1) % preL.size();
            double dl = preL[pi], dr = preR[pi];
            // Each channel gets the shared predelayed mono mix plus a fifth of its own undelayed
            // side.
            double yl = cl.process(dl + 0.2 * xl * 0.03, feedback, damp);
            double yr = cr.process(dr + 0.2 * xr * 0.03, feedback, damp);
            // Only the last pass is stored; earlier passes just fill the delay lines.
            if (last) {
                wet.l[i] = static_cast<float>(yl);
                wet.r[i] = static_cast<float>(yr);
            }
        }
    }
}

}  // namespace

Stereo addRoom(const Stereo& in, const RoomSpec& room) {
    // Past the input the dry part is zero and only the wet tail rings.
    std::size_t total = in.size() + samplesFor(room.tail);
    Stereo wet;
    wetInto(in, total, room, wet, 1);
    Stereo out;
    out.resize(total);
    for (std::size_t i = 0; i < total; ++i) {
        double dl = i < in.size() ? in.l[i] : 0.0;
        double dr = i < in.size() ? in.r[i] : 0.0;
        out.l[i] = static_cast<float>(dl * room.dry + wet.l[i] * room.wet);
        out.r[i] = static_cast<float>(dr * room.dry + wet.r[i] * room.wet);
    }
    return out;
}

Stereo addRoom(const Mono& in, const RoomSpec& room, double pan) { return addRoom(toStereo(in, pan), room); }

Stereo loopRoom(const Stereo& loop, const RoomSpec& room) {
    // Two passes: the first fills the delay lines with the loop's own end, the
    // second is kept. Tails shorter than a loop length are then exactly periodic.
    Stereo wet;
    // Total equals the loop length, so the kept second pass has exactly the loop's length.
    wetInto(loop, loop.size(), room, wet, 2);
    Stereo out;
    out.resize(loop.size());
    for (std::size_t i = 0; i < loop.size(); ++i) {
        out.l[i] = static_cast<float>(loop.l[i] * room.dry + wet.l[i] * room.wet);
        out.r[i] = static_cast<float>(loop.r[i] * room.dry + wet.r[i] * room.wet);
    }
    return out;
}

}  // namespace vaskelith::soundgen
