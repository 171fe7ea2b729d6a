#pragma once
// How numbers are written in messages: whole numbers as everywhere else
// (world/decimal.h), reals as below.

#include <string>

#include "world/decimal.h"

namespace vaskelith {

// A real in plain decimal notation: no exponent, no trailing zeros, no point
// when whole (2, 0.3, 0.243).
std::string formatReal(double value);

}  // namespace vaskelith
