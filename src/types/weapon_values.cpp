/*
 * Derives a weapon's attack, range, busy time and upgrade cost from its grade.
 */
#include "types/weapon_values.h"

#include <cmath>

namespace vaskelith {

// For example, attack 20 at grade 3 gives 20 + trunc(12) = 32.
double effectiveAttack(const WeaponRecord& w) {
    return w.attack + std::trunc(static_cast<double>(w.attack) * w.grade / 5.0);
}

double effectiveRange(const WeaponRecord& w) {
    return w.range + std::trunc(static_cast<double>(w.range) * w.grade / 8.0);
}

double effectiveBusyTime(const WeaponRecord& w) {
    return w.busyTime - std::trunc(static_cast<double>(w.busyTime) * w.grade / 10.0);
}

// Grade 0 costs 400 and grade 4 costs 3600.
double upgradeCost(const WeaponRecord& w) {
    const double g = w.grade + 2.0;
    return g * g * 100.0;
}

}  // namespace vaskelith
