#pragma once
// The carried items of a kind stay packed from slot 1 on. When the item in
// hand leaves (dropped or used up), the later items move down one slot and
// the one that follows becomes the item in hand; with none left, the hand
// is empty and its slot number 0.

#include "world/fixed_array.h"

namespace vaskelith {

template <typename Record, int N>
void removeItemInHand(Array1<Record, N>& slots, int& slot, Record& inHand, const Record& blank) {
    for (int s = slot; s < N; ++s) slots[s] = slots[s + 1];
    slots[N] = blank;
    inHand = slots[slot];
    if (inHand.name.empty()) slot = 0;
}

}  // namespace vaskelith
