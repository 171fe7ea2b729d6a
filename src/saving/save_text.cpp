/*
 * Turns texts into the values stored on a saved game's lines and back, and reads stored numbers.
 * Encoding writes "%", "=", CR, LF and the blanks of an all-blank text as %XX with uppercase hex
 * digits. Decoding turns every well-formed %XX back into its byte.
 */
#include "saving/save_text.h"

#include <cstdio>
#include <limits>

namespace vaskelith {

std::string encodeSaveText(const std::string& text) {
    const bool allBlank = text.find_first_not_of(" \t") == std::string::npos;
    std::string out;
    for (char c : text) {
        // Blanks are escaped only when the whole text is blank, so "  " is stored as "%20%20" and
        // is not dropped as a blank line.
        const bool escape = c == '%' || c == '=' || c == '\r' || c == '\n' || (allBlank && (c == ' ' || c == '\t'));
        if (escape) {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", static_cast<unsigned char>(c));
            out += buffer;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

std::string decodeSaveText(const std::string& stored) {
    std::string out;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // A "%" in the last two places, or without two hex digits after it, is kept as it stands:
        // "50%" decodes to "50%".
        if (stored[i] == '%' && i + 2 < stored.size()) {
            const int high = hexDigit(stored[i + 1]);
            const int low = hexDigit(stored[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += stored[i];
    }
    return out;
}

int saveNumber(const std::string& stored) {
    std::size_t i = stored.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    bool negative = false;
    if (stored[i] == '-' || stored[i] == '+') {
        negative = stored[i] == '-';
        ++i;
    }
    long long value = 0;
    bool any = false;
    for (; i < stored.size() && stored[i] >= '0' && stored[i] <= '9'; ++i) {
        any = true;
        value = value * 10 + (stored[i] - '0');
        // Checked at each digit, so the sum never exceeds int's maximum and the long long cannot
        // overflow.
        if (value > std::numeric_limits<int>::max()) return 0;  // out of range reads as nothing
    }
    // A sign without digits reads as 0, and text after the digits is ignored: "12ab" reads as 12.
    if (!any) return 0;
    return static_cast<int>(negative ? -value : value);
}

}  // namespace vaskelith
