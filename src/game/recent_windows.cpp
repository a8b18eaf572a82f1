// SPDX-License-Identifier: MIT
// The windows' share of recording a result and of the compute cycle.
#include "game/recent_windows.h"

namespace quintaro {

void TRecentWindows::Record(const TWheelEntry& entry) {
    if (entry.IsZero()) {
        return;
    }
    FWindows[Index(TPair::Colour)].Append(entry.ColourBit);
    FWindows[Index(TPair::Parity)].Append(entry.ParityBit);
    FWindows[Index(TPair::Range)].Append(entry.RangeBit);
}

// A number appends one entry and the cycle drops one; a zero appends nothing, so the window keeps
// its latest twelve results instead of shrinking.
void TRecentWindows::KeepLatestTwelve() {
    for (TSpinWindow& window : FWindows) {
        if (window.Count() > kWindowLength) {
            window.DropOldest();
        }
    }
}

void TRecentWindows::RefillFrom(const TSpinWindow& pattern) {
    for (TSpinWindow& window : FWindows) {
        window.RefillFrom(pattern);
    }
}

} // namespace quintaro
