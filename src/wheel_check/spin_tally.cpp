// SPDX-License-Identifier: MIT
#include "wheel_check/spin_tally.h"

#include "game/wheel_layout.h"

#include <algorithm>
#include <cstdlib>

namespace quintaro {

int WheelDistance(int first, int second) {
    const int apart =
        std::abs(static_cast<int>(WheelPlace(first)) - static_cast<int>(WheelPlace(second)));
    return std::min(apart, kWheelSize - apart);
}

void TSpinTally::Add(int number) {
    ++FCounts[static_cast<std::size_t>(number)];
    ++FTotal;
    if (FPrevious >= 0) {
        ++FPairs;
        FNearPairs += WheelDistance(FPrevious, number) <= kNearReach ? 1 : 0;
    }
    FPrevious = number;
    if (number != 0) {
        const int colour = WheelTable()[static_cast<std::size_t>(number)].ColourBit == '1' ? 1 : 0;
        FColourRuns += colour != FLastColour ? 1 : 0;
        FLastColour = colour;
    }
}

} // namespace quintaro
