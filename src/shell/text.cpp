/*
 * Writes a double in plain decimal, rewriting any exponent form that the 15-digit conversion
 * chooses and then trimming trailing zeros.
 */
#include "shell/text.h"

#include <cmath>
#include <cstdio>

namespace vaskelith {

std::string formatReal(double value) {
    if (std::isnan(value) || std::isinf(value)) return "0";
    // Fifteen significant digits is what a double holds reliably; more would
    // print representation noise (0.30000000000000004).
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text = buffer;
    if (text.find_first_of("eE") != std::string::npos) {
        // Keeps 15 significant digits in fixed form. For 1.5e20, log10 floors to 20, so decimals
        // is -6, clamped to 0, which prints 150000000000000000000.
        int decimals = 15 - static_cast<int>(std::floor(std::log10(std::fabs(value)))) - 1;
        if (decimals < 0) decimals = 0;
        if (decimals > 340) decimals = 340;
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        text = buffer;
    }
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    // Negative zero prints as "-0" and is written as plain 0.
    if (text == "-0") text = "0";
    return text;
}

}  // namespace vaskelith
