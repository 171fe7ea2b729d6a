#pragma once
// How numbers are written in messages and sound names.

#include <string>

namespace vaskelith {

inline std::string decimal(int n) { return std::to_string(n); }
// A real in plain decimal notation: no exponent, no trailing zeros, no point
// when whole (2, 0.3, 0.243).
std::string formatReal(double value);

}  // namespace vaskelith
