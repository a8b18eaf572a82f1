// SPDX-License-Identifier: MIT
// The binomial sampler and the multinomial counts the sector scan's Monte Carlo draws.
#include "wheel_check/distributions.h"
#include "wheel_check/fair_counts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace quintaro {
namespace {

TEST(LogFactorial, AgreesWithTheGammaFunctionAcrossTheTableEdge) {
    for (const std::uint64_t k : {0, 1, 2, 10, 63, 64, 65, 1000, 1000000}) {
        SCOPED_TRACE(k);
        const double reference = std::lgamma(static_cast<double>(k) + 1.0);
        EXPECT_NEAR(LogFactorial(k), reference, 1e-13 * std::max(1.0, reference));
    }
}

// Drawn often, the sampler's outcomes follow the binomial distribution itself: a chi-square test
// of the draws against the exact masses, with a fixed run number, for small and large trials and
// probabilities at both ends, the mode's neighbourhood included.
TEST(DrawBinomial, FollowsTheBinomialDistribution) {
    struct TCase {
        std::uint64_t Trials;
        double P;
    };
    for (const TCase c :
         {TCase{1, 0.5}, TCase{5, 0.3}, TCase{40, 0.97}, TCase{90, 1.0 / 37}, TCase{1000, 0.5}}) {
        SCOPED_TRACE(testing::Message() << c.Trials << " trials, p " << c.P);
        TRandomStream random(7, c.Trials);
        constexpr int kDraws = 200000;
        std::vector<double> seen(c.Trials + 1, 0.0);
        for (int i = 0; i < kDraws; ++i) {
            seen[DrawBinomial(random, c.Trials, c.P)] += 1.0;
        }
        double statistic = 0.0;
        int cells = 0;
        for (std::uint64_t k = 0; k <= c.Trials; ++k) {
            const double mass =
                std::exp(LogFactorial(c.Trials) - LogFactorial(k) - LogFactorial(c.Trials - k) +
                         k * std::log(c.P) + (c.Trials - k) * std::log1p(-c.P));
            const double expected = mass * kDraws;
            if (expected >= 5.0) {
                statistic += (seen[k] - expected) * (seen[k] - expected) / expected;
                ++cells;
            }
        }
        EXPECT_GT(ChiSquareSurvival(statistic, cells - 1), 0.001);
    }
}

TEST(DrawBinomial, KeepsTheMeanAndSpreadOfAMillionTrials) {
    TRandomStream random(11);
    constexpr std::uint64_t kTrials = 1000000;
    constexpr double kP = 1.0 / 37;
    constexpr int kDraws = 20000;
    double sum = 0.0;
    double squares = 0.0;
    for (int i = 0; i < kDraws; ++i) {
        const auto x = static_cast<double>(DrawBinomial(random, kTrials, kP));
        sum += x;
        squares += x * x;
    }
    const double mean = sum / kDraws;
    const double variance = squares / kDraws - mean * mean;
    const double expectedVariance = kTrials * kP * (1 - kP);
    EXPECT_NEAR(mean, kTrials * kP, 4 * std::sqrt(expectedVariance / kDraws));
    EXPECT_NEAR(variance / expectedVariance, 1.0, 0.05);
}

TEST(DrawBinomial, TakesTheCertainCasesWithoutDrawing) {
    TRandomStream random(1);
    EXPECT_EQ(DrawBinomial(random, 0, 0.5), 0U);
    EXPECT_EQ(DrawBinomial(random, 12, 0.0), 0U);
    EXPECT_EQ(DrawBinomial(random, 12, 1.0), 12U);
}

TEST(DrawWheelCounts, AddsUpToTheSpinsAndRepeatsForTheSameStream) {
    for (const std::uint64_t spins : {0, 1, 37, 1000000}) {
        TRandomStream first(3, 9);
        TRandomStream second(3, 9);
        const TWheelCounts counts = DrawWheelCounts(first, spins, FairWheel());
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), std::uint64_t{0}), spins);
        EXPECT_EQ(counts, DrawWheelCounts(second, spins, FairWheel()));
    }
}

// The conditional binomials give each number its own share: the last number drawn as the rest
// gets no more than the first.
TEST(DrawWheelCounts, GivesEveryNumberItsShare) {
    TRandomStream random(5);
    TWheelProbabilities weighted = FairWheel();
    weighted[0] = 3.0 / 38;
    for (std::size_t n = 1; n < weighted.size(); ++n) {
        weighted[n] = 1.0 / 38 * (35.0 / 36.0);
    }
    weighted[36] += 1.0 - std::accumulate(weighted.begin(), weighted.end(), 0.0);
    TWheelCounts total{};
    for (int i = 0; i < 200; ++i) {
        const TWheelCounts counts = DrawWheelCounts(random, 10000, weighted);
        for (std::size_t n = 0; n < total.size(); ++n) {
            total[n] += counts[n];
        }
    }
    for (std::size_t n = 0; n < total.size(); ++n) {
        const double expected = 2000000 * weighted[n];
        EXPECT_NEAR(total[n], expected, 5 * std::sqrt(expected)) << "number " << n;
    }
}

} // namespace
} // namespace quintaro
