// SPDX-License-Identifier: MIT
// The usual ranges: distributions checked against every sequence of a tiny wheel, and against
// hand-worked cases.
#include "game/usual_ranges.h"

#include "game/game_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace quintaro {
namespace {

constexpr double kTolerance = 1e-12;

// What each figure is for one sequence of results, a result being "in the
// set" or not, counted the plain way.
int FigureOf(TFigureKind kind, const std::vector<bool>& inSet) {
    const int n = static_cast<int>(inSet.size());
    const bool wantIn = kind == TFigureKind::CurrentRun || kind == TFigureKind::LongestRun;
    int current = 0;
    int longest = 0;
    for (const bool in : inSet) {
        current = in == wantIn ? current + 1 : 0;
        longest = std::max(longest, current);
    }
    switch (kind) {
    case TFigureKind::Hits:
        return static_cast<int>(std::count(inSet.begin(), inSet.end(), true));
    case TFigureKind::SpinsSince: // never seen counts as the whole game
    case TFigureKind::CurrentRun:
        return current;
    case TFigureKind::LongestAbsence:
    case TFigureKind::LongestRun:
        return longest;
    }
    return n;
}

// Every sequence of results of a wheel of `pockets` pockets, the first
// `favourable` of them in the set, each sequence equally likely.
std::vector<double> Enumerated(TFigureKind kind, TChance chance, int spins) {
    std::vector<double> counts(static_cast<std::size_t>(spins) + 1);
    const int sequences = static_cast<int>(std::pow(chance.Pockets, spins));
    for (int code = 0; code < sequences; ++code) {
        std::vector<bool> inSet;
        for (int rest = code, i = 0; i < spins; ++i, rest /= chance.Pockets) {
            inSet.push_back(rest % chance.Pockets < chance.Favourable);
        }
        counts[static_cast<std::size_t>(FigureOf(kind, inSet))] += 1.0;
    }
    for (double& c : counts) {
        c /= sequences;
    }
    return counts;
}

constexpr TFigureKind kKinds[] = {TFigureKind::Hits, TFigureKind::SpinsSince,
                                  TFigureKind::LongestAbsence, TFigureKind::CurrentRun,
                                  TFigureKind::LongestRun};

TEST(UsualRanges, EveryDistributionEqualsEnumerationOverATinyWheel) {
    for (const TChance chance : {TChance{1, 3}, TChance{2, 3}, TChance{1, 4}, TChance{3, 4}}) {
        for (int spins = 0; spins <= 7; ++spins) {
            for (const TFigureKind kind : kKinds) {
                const auto computed = FigureDistribution(kind, chance, spins);
                const auto counted = Enumerated(kind, chance, spins);
                ASSERT_EQ(computed.size(), counted.size());
                for (std::size_t v = 0; v < counted.size(); ++v) {
                    EXPECT_NEAR(computed[v], counted[v], kTolerance)
                        << "kind " << static_cast<int>(kind) << ", " << chance.Favourable << "/"
                        << chance.Pockets << ", " << spins << " spins, value " << v;
                }
            }
        }
    }
}

TEST(UsualRanges, HandWorkedCasesOnTheRealWheel) {
    const double miss = 36.0 / 37;
    struct TCase {
        TFigureKind Kind;
        int Favourable;
        int Spins;
        std::vector<double> Expected;
    } const cases[] = {
        {TFigureKind::Hits, 1, 0, {1.0}},
        {TFigureKind::Hits, 1, 2, {miss * miss, 2 * miss / 37, 1.0 / 37 / 37}},
        // Seen on the last spin, on the one before, or not at all.
        {TFigureKind::SpinsSince, 1, 2, {1.0 / 37, miss / 37, miss * miss}},
        // Two misses make an absence of two; a hit anywhere leaves one at most.
        {TFigureKind::LongestAbsence, 1, 2, {1.0 / 37 / 37, 2 * miss / 37, miss * miss}},
        {TFigureKind::LongestRun,
         18,
         2,
         {19.0 * 19 / 37 / 37, 2.0 * 18 * 19 / 37 / 37, 18.0 * 18 / 37 / 37}},
        {TFigureKind::CurrentRun, 18, 1, {19.0 / 37, 18.0 / 37}},
    };
    for (const TCase& c : cases) {
        const auto computed = FigureDistribution(c.Kind, {c.Favourable, kWheelSize}, c.Spins);
        ASSERT_EQ(computed.size(), c.Expected.size());
        for (std::size_t v = 0; v < computed.size(); ++v) {
            EXPECT_NEAR(computed[v], c.Expected[v], kTolerance)
                << "kind " << static_cast<int>(c.Kind) << ", value " << v;
        }
    }
}

TEST(UsualRanges, EveryTabledDistributionSumsToOneAndMatchesItsRange) {
    // The set sizes the window shows: a number or zero, the sectors, a dozen
    // or column, a side.
    for (const int favourable : {1, 7, 8, 12, 17, 18}) {
        for (int spins = 0; spins <= kMoveLimit; ++spins) {
            for (const TFigureKind kind : kKinds) {
                const auto d = FigureDistribution(kind, {favourable, kWheelSize}, spins);
                ASSERT_NEAR(std::accumulate(d.begin(), d.end(), 0.0), 1.0, 1e-9)
                    << favourable << " " << spins << " " << static_cast<int>(kind);
                ASSERT_TRUE(std::all_of(d.begin(), d.end(), [](double p) { return p >= 0; }));
                ASSERT_EQ(UsualRange(kind, favourable, spins), CentralRange(d));
            }
        }
    }
}

TEST(UsualRanges, RangesOfTheFiguresThePlayerSees) {
    struct TCase {
        TFigureKind Kind;
        int Favourable;
        int Spins;
        int Low;
        int High;
        double Mean;
    } const cases[] = {
        {TFigureKind::Hits, 1, 0, 0, 0, 0.0},
        // A number in 40 spins: P(X <= 2) = 90.7 %, P(X <= 3) = 97.7 %.
        {TFigureKind::Hits, 1, 40, 0, 3, 40.0 / 37},
        {TFigureKind::Hits, 1, 90, 0, 6, 90.0 / 37},
        {TFigureKind::Hits, 12, 1, 0, 1, 12.0 / 37},
        // A side in 90 spins: its count is Binomial(90, 18/37).
        {TFigureKind::Hits, 18, 90, 35, 53, 90.0 * 18 / 37},
    };
    for (const TCase& c : cases) {
        const TUsualRange& range = UsualRange(c.Kind, c.Favourable, c.Spins);
        EXPECT_EQ(range.Low, c.Low) << c.Favourable << "/" << c.Spins;
        EXPECT_EQ(range.High, c.High) << c.Favourable << "/" << c.Spins;
        EXPECT_NEAR(range.Mean, c.Mean, 1e-9);
    }
}

TEST(UsualRanges, TheQuantilesCountAnExactTwoAndAHalfPercentAsReached) {
    const std::vector<double> edges{0.025, 0.95, 0.025};
    EXPECT_EQ(CentralRange(edges), (TUsualRange{0, 1, 1.0}));
    const std::vector<double> inside{0.02, 0.96, 0.02};
    const TUsualRange shifted = CentralRange(inside, 5);
    EXPECT_EQ(shifted.Low, 6);
    EXPECT_EQ(shifted.High, 6);
    EXPECT_NEAR(shifted.Mean, 6.0, 1e-12);
}

TEST(UsualRanges, BinomialRangeOfManyTrialsMatchesTheTablesAndStaysNearTheMean) {
    for (int trials = 0; trials <= kMoveLimit; ++trials) {
        const TUsualRange tabled = UsualRange(TFigureKind::Hits, 18, trials);
        const TUsualRange direct = BinomialRange(trials, {18, kWheelSize});
        EXPECT_EQ(direct.Low, tabled.Low) << trials;
        EXPECT_EQ(direct.High, tabled.High) << trials;
    }
    // 10,000 bets: mean 4864.9, standard deviation 50.0, so about 1.96
    // deviations either side.
    const TUsualRange many = BinomialRange(10000, {18, kWheelSize});
    EXPECT_NEAR(many.Mean, 10000.0 * 18 / 37, 1e-6);
    EXPECT_NEAR(many.Low, 4767, 2);
    EXPECT_NEAR(many.High, 4963, 2);
}

TEST(UsualRanges, ANumberIsOnlyEverUnusualByItsHitsWithinAGame) {
    // Seen on the last spin has a chance of 1/37 > 2.5 %, and not seen in 90
    // spins (36/37)^90 = 8.5 %: within a game no wait is outside its range,
    // so the chance of a number's mark is that of its hits alone.
    for (int spins = 0; spins <= kMoveLimit; ++spins) {
        const TUsualRange& since = UsualRange(TFigureKind::SpinsSince, 1, spins);
        EXPECT_EQ(since.Low, 0) << spins;
        EXPECT_EQ(since.High, spins) << spins;
        EXPECT_NEAR(ChanceOutside(TFigureKind::SpinsSince, 1, spins), 0.0, kTolerance) << spins;
        EXPECT_LE(ChanceOutside(TFigureKind::Hits, 1, spins), 0.05 + kTolerance) << spins;
    }
    // 40 spins: only more than three hits is outside, P(X >= 4) = 2.25 %.
    EXPECT_NEAR(ChanceOutside(TFigureKind::Hits, 1, 40), 1 - 0.9774987307663571, 1e-12);
    EXPECT_NEAR(ExpectedNumbersOutside(40), 37 * (1 - 0.9774987307663571), 1e-10);
}

TEST(UsualRanges, OutsideTheTablesIsRefused) {
    EXPECT_THROW(UsualRange(TFigureKind::Hits, 1, kMoveLimit + 1), std::out_of_range);
    EXPECT_THROW(UsualRange(TFigureKind::Hits, 1, -1), std::out_of_range);
    EXPECT_THROW(UsualRange(TFigureKind::Hits, 0, 10), std::out_of_range);
    EXPECT_THROW(UsualRange(TFigureKind::Hits, kWheelSize, 10), std::out_of_range);
    EXPECT_THROW(FigureDistribution(TFigureKind::Hits, {1, kWheelSize}, -1), std::out_of_range);
}

} // namespace
} // namespace quintaro
