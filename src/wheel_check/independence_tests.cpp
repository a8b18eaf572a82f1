// SPDX-License-Identifier: MIT
// The tests of whether each result is independent of the one before it.
#include "wheel_check/distributions.h"
#include "wheel_check/wheel_check.h"

#include "game/wheel_table.h"

#include <cmath>

namespace quintaro {

namespace {

// With fewer than this many red or black results the runs test is marked invalid and left
// uncomputed.
constexpr std::uint64_t kFewestOfEachColour = 10;

std::uint64_t RedCount(const TWheelCounts& counts) {
    std::uint64_t red = 0;
    for (const TWheelEntry& entry : WheelTable()) {
        red += !entry.IsZero() && entry.ColourBit == '1'
                   ? counts[static_cast<std::size_t>(entry.Number)]
                   : 0;
    }
    return red;
}

// The chance that a result lands near the one before if the two are independent, each drawn
// with the list's own frequencies: a biased wheel repeats its hot sector by itself.
double NearChance(const TWheelCounts& counts, std::uint64_t spins) {
    // Sums, over each first result, its count times the count of results within kNearReach of it,
    // then divides by spins², the chance for two independent draws.
    double chance = 0.0;
    for (int first = 0; first < kWheelSize; ++first) {
        double near = 0.0;
        for (int second = 0; second < kWheelSize; ++second) {
            near += WheelDistance(first, second) <= kNearReach
                        ? static_cast<double>(counts[static_cast<std::size_t>(second)])
                        : 0.0;
        }
        chance += static_cast<double>(counts[static_cast<std::size_t>(first)]) * near;
    }
    const double total = static_cast<double>(spins);
    return spins > 0 ? chance / (total * total) : 0.0;
}

} // namespace

TRunsTest TestRuns(const TSpinTally& tally) {
    TRunsTest test;
    test.Runs = tally.ColourRuns();
    test.Red = RedCount(tally.Counts());
    // Every non-zero result that is not red counts as black.
    test.Black = tally.Total() - tally.Counts()[0] - test.Red;
    test.Valid = test.Red >= kFewestOfEachColour && test.Black >= kFewestOfEachColour;
    if (!test.Valid) {
        return test;
    }
    // Runs among the red and black results alone: with 50 of each, n = 100 and both = 5000, so 51
    // runs are expected and the variance is 5000 · 4900 / (10000 · 99) ≈ 24.75.
    const double n = static_cast<double>(test.Red + test.Black);
    const double both = 2.0 * static_cast<double>(test.Red) * static_cast<double>(test.Black);
    test.Expected = both / n + 1.0;
    const double variance = both * (both - n) / (n * n * (n - 1.0));
    test.Z = (static_cast<double>(test.Runs) - test.Expected) / std::sqrt(variance);
    // Two-sided: too few runs and too many both count, and the doubled tail is held to 1.
    test.PValue = std::min(1.0, 2.0 * NormalSurvival(std::fabs(test.Z)));
    return test;
}

TNeighbourTest TestNeighbours(const TSpinTally& tally) {
    TNeighbourTest test;
    test.Pairs = tally.Pairs();
    test.NearPairs = tally.NearPairs();
    const double chance = NearChance(tally.Counts(), tally.Total());
    const double pairs = static_cast<double>(test.Pairs);
    // Near pairs as a binomial of Pairs trials at that chance, tested one-sided for an excess;
    // with no pairs, or a chance of 0 or 1, the spread is zero and the p-value is 1.
    test.Expected = pairs * chance;
    const double spread = std::sqrt(pairs * chance * (1.0 - chance));
    test.Z = spread > 0.0 ? (static_cast<double>(test.NearPairs) - test.Expected) / spread : 0.0;
    test.PValue = spread > 0.0 ? NormalSurvival(test.Z) : 1.0;
    return test;
}

} // namespace quintaro
