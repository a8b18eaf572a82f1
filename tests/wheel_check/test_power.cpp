// SPDX-License-Identifier: MIT
// How large a bias the hottest-number test finds and in how many spins: against the power worked
// out term by term for short lists, against a scan of every length for the spins needed, and
// against the program's own Monte Carlo test run on simulated biased wheels.
#include "simulated_wheel.h"

#include "wheel_check/wheel_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quintaro {
namespace {

// Šidák's share of the family's level for each of the 37 pockets.
const double kPocketLevel = 1.0 - std::pow(1.0 - kFamilyLevel, 1.0 / 37);

// The critical count and the power the long way: the tail summed term by term, every count
// tried from zero up.
long double BruteTail(std::uint64_t n, std::uint64_t k, long double p) {
    long double sum = 0.0L;
    long double choose = 1.0L; // C(n, j)
    for (std::uint64_t j = 0; j <= n; ++j) {
        if (j >= k) {
            sum += choose * std::pow(p, static_cast<long double>(j)) *
                   std::pow(1.0L - p, static_cast<long double>(n - j));
        }
        choose = choose * static_cast<long double>(n - j) / static_cast<long double>(j + 1);
    }
    return sum;
}

std::uint64_t BruteCritical(std::uint64_t n) {
    std::uint64_t k = 0;
    while (BruteTail(n, k, 1.0L / 37) > kPocketLevel) {
        ++k;
    }
    return k;
}

TEST(Power, MatchesThePowerWorkedTermByTermForShortLists) {
    for (std::uint64_t n = 0; n <= 60; ++n) {
        const std::uint64_t critical = BruteCritical(n);
        ASSERT_EQ(CriticalCount(n, kFamilyLevel), critical) << n << " spins";
        for (const double ratio : {1.5, 3.0, 6.5, 12.0, 37.0}) {
            const auto expected = static_cast<double>(BruteTail(n, critical, ratio / 37));
            EXPECT_NEAR(HotPocketPower(n, ratio, kFamilyLevel), expected, 1e-12)
                << n << " spins, ratio " << ratio;
        }
    }
}

// Two spins: both must fall on the pocket, (1/37)^2 being rare enough and 1 - (36/37)^2 not, so
// the power is p^2 and the bias found with 80 % is 37 sqrt(0.8). One spin finds nothing.
TEST(Power, FindsTheBiasOfTheShortestListsInClosedForm) {
    EXPECT_EQ(CriticalCount(2, kFamilyLevel), 2U);
    EXPECT_NEAR(DetectableRatio(2, kPower, kFamilyLevel), 37.0 * std::sqrt(0.8), 1e-9);
    EXPECT_EQ(CriticalCount(1, kFamilyLevel), 2U);
    EXPECT_TRUE(std::isinf(DetectableRatio(1, kPower, kFamilyLevel)));
    EXPECT_TRUE(std::isinf(DetectableRatio(0, kPower, kFamilyLevel)));
}

// The bias found is the smallest with the power: a hair less has less.
TEST(Power, FindsTheSmallestBiasThatHasThePower) {
    for (const std::uint64_t spins : {50ULL, 2642ULL, 10000ULL, 1000000ULL, 2000000000ULL}) {
        const double ratio = DetectableRatio(spins, kPower, kFamilyLevel);
        SCOPED_TRACE(testing::Message() << spins << " spins, ratio " << ratio);
        EXPECT_GE(HotPocketPower(spins, ratio, kFamilyLevel), kPower);
        EXPECT_LT(HotPocketPower(spins, ratio * (1.0 - 1e-9), kFamilyLevel), kPower);
    }
    // Fifty spins find a pocket 6.5 times as hot as it should be, not 5.1 as the normal curve says.
    EXPECT_NEAR(DetectableRatio(50, kPower, kFamilyLevel), 6.508, 0.001);
}

// The power climbs along each run of lengths with one critical count and falls back where the
// count steps up, so it first reaches 80 % some way before it stays there.
struct TSpinsNeeded {
    double Ratio;
    std::uint64_t FirstReached;
    std::uint64_t Kept;
};

constexpr TSpinsNeeded kSpinsNeeded[] = {
    {1.2, 14256, 14570}, {1.3, 6549, 6754}, {1.5, 2513, 2642}, {2.0, 715, 774}, {3.0, 222, 236},
};

TEST(Power, NeedsTheSpinsFromWhichOnEveryLengthHasThePower) {
    for (const TSpinsNeeded& row : kSpinsNeeded) {
        SCOPED_TRACE(testing::Message() << "ratio " << row.Ratio);
        ASSERT_EQ(SpinsForPower(row.Ratio, kPower, kFamilyLevel), row.Kept);
        std::uint64_t first = 0;
        std::uint64_t lastShort = 0;
        for (std::uint64_t n = 0; n <= 2 * row.Kept; ++n) {
            const bool enough = HotPocketPower(n, row.Ratio, kFamilyLevel) >= kPower;
            first = first == 0 && enough ? n : first;
            lastShort = enough ? lastShort : n;
        }
        EXPECT_EQ(first, row.FirstReached);
        EXPECT_EQ(lastShort + 1, row.Kept);
    }
}

TEST(Power, NeedsNoListForNoBiasAndNeverReachesCertainty) {
    constexpr auto kNever = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(SpinsForPower(1.0, kPower, kFamilyLevel), kNever);
    EXPECT_EQ(SpinsForPower(0.5, kPower, kFamilyLevel), kNever);
    EXPECT_EQ(SpinsForPower(1.5, 1.0, kFamilyLevel), kNever);
}

// The least count the program's own test of the hottest number calls hot in a list of spins.
// Every list is checked against the same replicates, so its p-value falls as the count grows.
std::uint64_t MonteCarloHotFrom(std::uint64_t spins) {
    std::uint64_t low = spins / 37;
    std::uint64_t high = spins;
    while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        TArcScan observed;
        observed.HottestNumber.Observed = middle;
        TCheckProgress progress;
        if (ScanPValues(observed, spins, TMonteCarloOptions{}, progress)->HottestNumber <
            kFamilyLevel) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return high;
}

// On wheels with 17 weighted, as many spins as a sound verdict needs and the bias a short list
// can find: the program's test finds 17 about as often as the power says, within the sampling
// error of 10 000 lists (0.4 %) and the few spins by which its steps and the binomial's differ.
// The normal curve's figures, 2 320 spins and 5.1 times at 50, fall short by 5 and 25 %.
TEST(Power, DescribesTheProgramsOwnTestOfTheHottestNumber) {
    const std::uint64_t needed = SpinsForPower(kBiasRatio, kPower, kFamilyLevel);
    const struct {
        std::uint64_t Spins;
        double Ratio;
    } cases[] = {{needed, kBiasRatio}, {50, DetectableRatio(50, kPower, kFamilyLevel)}};
    constexpr int kLists = 10000;
    for (const auto& [spins, ratio] : cases) {
        const std::uint64_t hotFrom = MonteCarloHotFrom(spins);
        int found = 0;
        for (int list = 0; list < kLists; ++list) {
            const TWheelCounts counts = test::SpinWheel(spins, 1000 + list, 17, ratio).Counts();
            // Found: the list is called hot, and 17 is its hottest pocket or ties with it.
            const std::uint64_t hottest = ScanArcs(counts).HottestNumber.Observed;
            found += hottest >= hotFrom && counts[17] == hottest;
        }
        EXPECT_NEAR(found / static_cast<double>(kLists), kPower, 0.02)
            << spins << " spins, ratio " << ratio;
    }
}

} // namespace
} // namespace quintaro
