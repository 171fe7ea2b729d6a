/*
 * Puts a grid offset into words and counts its grid steps. For dx -5, dy 3 the text is north 3,
 * the join text, then west 5, and stepsTo gives 8.
 */
#include "shell/places.h"

#include <cstdlib>

#include "world/decimal.h"

namespace vaskelith {

std::string placeText(const Texts& texts, int dx, int dy) {
    if (dx == 0 && dy == 0) return texts[Text::PlaceHere];
    std::string text;
    auto leg = [&](Text key, int n) {
        if (n == 0) return;
        if (!text.empty()) text += texts[Text::PlaceJoin];
        text += texts.format(key, {{"n", decimal(std::abs(n))}});
    };
    leg(dy > 0 ? Text::PlaceNorth : Text::PlaceSouth, dy);
    leg(dx > 0 ? Text::PlaceEast : Text::PlaceWest, dx);
    return text;
}

int stepsTo(int dx, int dy) { return std::abs(dx) + std::abs(dy); }

}  // namespace vaskelith
