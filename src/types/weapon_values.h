#pragma once
// Values derived from a weapon's grade; each quotient keeps its whole part.

#include "world/records.h"

namespace vaskelith {

inline constexpr int kMaxGrade = 4;

double effectiveAttack(const WeaponRecord& w);
double effectiveRange(const WeaponRecord& w);
double effectiveBusyTime(const WeaponRecord& w);
double upgradeCost(const WeaponRecord& w);
}  // namespace vaskelith
