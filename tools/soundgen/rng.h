#pragma once
// Every sound draws its randomness from a generator seeded by its own name,
// so a file's bytes never depend on which other files were made before it.
#include <cstdint>
#include <string_view>

namespace vaskelith::soundgen {

// FNV-1a, 64 bit.
constexpr std::uint64_t hashName(std::string_view name) {
    std::uint64_t h = 1469598103934665603ULL;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

// PCG32 (XSH RR).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(0), inc_((seed << 1u) | 1u) {
        next();
        state_ += seed ^ 0x853c49e6748fea9bULL;
        next();
    }
    explicit Rng(std::string_view name) : Rng(hashName(name)) {}

    std::uint32_t next() {
        std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + inc_;
        auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    // [0, 1)
    double uniform() { return next() * (1.0 / 4294967296.0); }
    // [-1, 1)
    double bipolar() { return uniform() * 2.0 - 1.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }

private:
    std::uint64_t state_;
    std::uint64_t inc_;
};

}  // namespace vaskelith::soundgen
