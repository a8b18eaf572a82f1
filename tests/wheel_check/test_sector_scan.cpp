// SPDX-License-Identifier: MIT
// The scan of every arc of the wheel and its Monte Carlo family-wise p-values.
#include "simulated_wheel.h"

#include "game/wheel_layout.h"
#include "wheel_check/sector_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quintaro {
namespace {

// A hot stretch planted across zero's place in wheel order, which the scan must see as one arc.
TEST(ScanArcs, FindsAHotArcAcrossTheWheelsStartAndTheColdestPocket) {
    TWheelCounts counts = test::EvenCounts(100);
    for (const int number : {3, 26, 0, 32}) { // places 35, 36, 0 and 1
        counts[static_cast<std::size_t>(number)] = 140;
    }
    counts[17] = 60;
    const TArcScan scan = ScanArcs(counts);
    EXPECT_EQ(scan.Hottest.First, 35U);
    EXPECT_EQ(scan.Hottest.Length, 4);
    EXPECT_EQ(scan.Hottest.Observed, 560U);
    EXPECT_EQ(scan.HottestOfLength[1].Observed, 280U);
    EXPECT_EQ(kWheelOrder[scan.ColdestNumber.First], 17);
    EXPECT_EQ(scan.ColdestNumber.Observed, 60U);
    const double expected = 3820.0 * 4 / 37;
    EXPECT_NEAR(scan.Hottest.Z, (560 - expected) / std::sqrt(expected * 33 / 37), 1e-12);
}

TEST(ScanArcs, SeesNothingInAnEmptyList) {
    const TArcScan scan = ScanArcs(TWheelCounts{});
    EXPECT_EQ(scan.Hottest.Observed, 0U);
    EXPECT_EQ(scan.Hottest.Z, 0.0);
}

TMonteCarloOptions Options(std::uint64_t replicates, unsigned threads,
                           std::uint64_t runNumber = 1) {
    TMonteCarloOptions options;
    options.Replicates = replicates;
    options.Threads = threads;
    options.RunNumber = runNumber;
    return options;
}

// On fair wheels the family-wise p-value is spread evenly over (0, 1]: a Kolmogorov-Smirnov
// distance below its 1 % critical value, 1.63 / sqrt(lists). Without the Monte Carlo, the
// hottest arc's own tail would pile the p-values up near zero.
TEST(ScanPValues, SpreadEvenlyOnFairWheels) {
    constexpr int kLists = 300;
    std::vector<double> pValues;
    for (int list = 0; list < kLists; ++list) {
        const TSpinTally tally = test::SpinWheel(600, 1000 + list);
        TCheckProgress progress;
        const auto p =
            ScanPValues(ScanArcs(tally.Counts()), tally.Total(), Options(399, 0, list), progress);
        ASSERT_TRUE(p.has_value());
        pValues.push_back(p->Hottest);
    }
    std::sort(pValues.begin(), pValues.end());
    double distance = 0.0;
    for (std::size_t i = 0; i < pValues.size(); ++i) {
        distance = std::max({distance, std::fabs(pValues[i] - (i + 1.0) / kLists),
                             std::fabs(pValues[i] - static_cast<double>(i) / kLists)});
    }
    EXPECT_LT(distance, 1.63 / std::sqrt(kLists));
}

TEST(ScanPValues, AreTheSameForAnyNumberOfThreads) {
    const TSpinTally tally = test::SpinWheel(5000, 4);
    const TArcScan scan = ScanArcs(tally.Counts());
    std::vector<double> seen;
    for (const unsigned threads : {1U, 2U, 7U}) {
        TCheckProgress progress;
        const auto p = ScanPValues(scan, tally.Total(), Options(1050, threads), progress);
        ASSERT_TRUE(p.has_value());
        seen.push_back(p->Hottest + 10 * p->HottestNumber + 100 * p->ColdestNumber);
        EXPECT_EQ(progress.Done, 1050U);
    }
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[2]);
}

TEST(ScanPValues, StopsWhenCancelled) {
    TCheckProgress progress;
    progress.Cancelled = true;
    EXPECT_FALSE(ScanPValues(ScanArcs(test::EvenCounts(10)), 370, Options(10000, 2), progress));
    EXPECT_EQ(progress.Done, 0U);
}

// A pocket at three times its share, and one never seen, in 3 800 spins: beyond any fair
// wheel's hottest and coldest, so every replicate falls short and the p-value is its floor.
TEST(ScanPValues, FindAPlantedHotPocketAndAnEmptyOne) {
    TWheelCounts counts = test::EvenCounts(100);
    counts[17] = 300;
    counts[5] = 0;
    TCheckProgress progress;
    const auto p = ScanPValues(ScanArcs(counts), 3800, Options(999, 0), progress);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->Hottest, 1.0 / 1000);
    EXPECT_EQ(p->HottestNumber, 1.0 / 1000);
    EXPECT_EQ(p->ColdestNumber, 1.0 / 1000);
}

} // namespace
} // namespace quintaro
