// SPDX-License-Identifier: MIT
// What the wheel check keeps of a list of results, however long.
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

namespace {

// Per number, the numbers near it and whether it is red: the tally takes every result of a long
// file, so these are looked up rather than worked out from the wheel's order each time.
struct TPocketFacts {
    std::array<TNumberMask, kWheelSize> Near{};
    TNumberMask Red = 0;
};

const TPocketFacts kFacts = [] {
    TPocketFacts made;
    for (int first = 0; first < kWheelSize; ++first) {
        for (int second = 0; second < kWheelSize; ++second) {
            made.Near[static_cast<std::size_t>(first)] |=
                WheelDistance(first, second) <= kNearReach ? TNumberMask{1} << second : 0;
        }
        made.Red |= WheelEntry(first).ColourBit == '1' ? TNumberMask{1} << first : 0;
    }
    return made;
}();

} // namespace

void TSpinTally::Add(int number) {
    ++FCounts[static_cast<std::size_t>(number)];
    ++FTotal;
    if (FPrevious >= 0) {
        ++FPairs;
        FNearPairs += (kFacts.Near[static_cast<std::size_t>(FPrevious)] >> number) & 1U;
    }
    FPrevious = number;
    if (number != 0) {
        const int colour = static_cast<int>((kFacts.Red >> number) & 1U);
        FColourRuns += colour != FLastColour ? 1 : 0;
        FLastColour = colour;
    }
}

void TSpinTally::Merge(const TSpinTally& later) {
    for (std::size_t number = 0; number < FCounts.size(); ++number) {
        FCounts[number] += later.FCounts[number];
    }
    FTotal += later.FTotal;
    FColourRuns += later.FColourRuns;
    FPairs += later.FPairs;
    FNearPairs += later.FNearPairs;
    FPrevious = later.FTotal > 0 ? later.FPrevious : -1;
    FLastColour = later.FLastColour >= 0 ? later.FLastColour : FLastColour;
}

} // namespace quintaro
