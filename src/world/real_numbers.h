#pragma once
// Reals in the rules: every comparison of two reals allows this tolerance.

namespace vaskelith {

inline constexpr double kTolerance = 0.0000001;

// low <= value <= high, where a value within the tolerance of a bound counts
// as on it.
inline bool withinTolerance(double value, double low, double high) {
    return value >= low - kTolerance && value <= high + kTolerance;
}

}  // namespace vaskelith
