// SPDX-License-Identifier: MIT
// Lists of results from simulated wheels, fair or with one pocket weighted, spin by spin so that
// the independence tests see real sequences.
#pragma once

#include "game/random_stream.h"
#include "wheel_check/spin_tally.h"

#include <cstdint>

namespace quintaro::test {

// Each number counted `each` times.
inline TWheelCounts EvenCounts(std::uint64_t each) {
    TWheelCounts counts{};
    counts.fill(each);
    return counts;
}

// A wheel whose pocket `number` comes up `ratio` times as often as a fair wheel's, the others
// sharing the rest evenly.
inline TSpinTally SpinWheel(std::uint64_t spins, std::uint64_t runNumber, int number = 0,
                            double ratio = 1.0) {
    TRandomStream random(runNumber);
    const double weighted = ratio / kWheelSize;
    TSpinTally tally;
    for (std::uint64_t i = 0; i < spins; ++i) {
        const double u = random.Unit();
        if (u < weighted) {
            tally.Add(number);
            continue;
        }
        const auto other = static_cast<int>((u - weighted) / (1.0 - weighted) * (kWheelSize - 1));
        tally.Add(other < number ? other : other + 1);
    }
    return tally;
}

} // namespace quintaro::test
