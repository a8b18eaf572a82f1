// SPDX-License-Identifier: MIT
// The wheel check's tests of a list: the numbers and groups, independence and the verdict.
#include "simulated_wheel.h"

#include "game/wheel_layout.h"
#include "wheel_check/distributions.h"
#include "wheel_check/wheel_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace quintaro {
namespace {

// Adds the numbers in the order given as one sequence, so the pair and colour-run counts below
// follow that order.
TSpinTally TallyOf(std::initializer_list<int> numbers) {
    TSpinTally tally;
    for (const int number : numbers) {
        tally.Add(number);
    }
    return tally;
}

// Ten of each number, then ten moved from zero to 32: (20 - 10)^2 / 10 + (0 - 10)^2 / 10 = 20
// for the numbers; 32 is red, so red has 190 of the 370 non-zero results and black 180.
TEST(GroupTests, CountTheCellsOfAHandWorkedList) {
    TWheelCounts counts = test::EvenCounts(10);
    EXPECT_EQ(TestNumbers(counts).Statistic, 0.0);
    EXPECT_EQ(TestNumbers(counts).PValue, 1.0);
    counts[0] = 0;
    counts[32] = 20;
    const TChiSquareTest numbers = TestNumbers(counts);
    EXPECT_NEAR(numbers.Statistic, 20.0, 1e-12);
    // Thirty-seven cells less one.
    EXPECT_EQ(numbers.DegreesOfFreedom, 36);
    EXPECT_NEAR(numbers.PValue, ChiSquareSurvival(20.0, 36), 1e-15);
    const TGroupTest colours = TestGroup(TGroupKind::Colours, counts);
    ASSERT_EQ(colours.Cells.size(), 2U);
    EXPECT_EQ(colours.Cells[0].Observed, 190U);
    EXPECT_EQ(colours.Cells[1].Observed, 180U);
    // Each colour expects 185 of the 370, so (190 - 185)^2 / 185 + (180 - 185)^2 / 185 = 50 / 185.
    EXPECT_NEAR(colours.Test.Statistic, 50.0 / 185, 1e-12);
    EXPECT_EQ(colours.Test.DegreesOfFreedom, 1);
}

// Zero is left out of every group but the racetrack's, whose three sectors cover the wheel.
TEST(GroupTests, LeaveZeroOutOfAllButTheRacetrack) {
    TWheelCounts counts{};
    counts[0] = 500;
    // Every group kind is tried with only zero filled, so any group that counts zero shows up
    // here.
    for (std::size_t kind = 0; kind < kGroupKindCount; ++kind) {
        const TGroupTest test = TestGroup(static_cast<TGroupKind>(kind), counts);
        std::uint64_t counted = 0;
        for (const TGroupCell& cell : test.Cells) {
            counted += cell.Observed;
        }
        EXPECT_EQ(counted, test.Kind == TGroupKind::Sectors ? 500U : 0U) << kind;
    }
    const std::vector<TGroupCell> rows = RacetrackRows(counts);
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0].Observed, 500U); // Voisins du zéro
    EXPECT_EQ(rows[3].Observed, 500U); // Jeu zéro, inside it
}

// A fair wheel expects 100 / 37 of each number in 100 spins: too few for the chi-square test.
TEST(GroupTests, SayWhenTooFewResultsAreExpected) {
    // Two of each number is 74 spins and 2 expected per number; five of each is 185 spins and 5
    // expected. Dozens still pass at two of each, since 72 non-zero results give 24 per dozen.
    EXPECT_FALSE(TestNumbers(test::EvenCounts(2)).Valid());
    EXPECT_TRUE(TestNumbers(test::EvenCounts(5)).Valid());
    EXPECT_TRUE(TestGroup(TGroupKind::Dozens, test::EvenCounts(2)).Test.Valid());
}

// Red numbers 1, 3, 5 ..., black 2, 4, 6 ...: ten of each colour.
TEST(RunsTest, CountsRunsWithZerosLeftOutAndJudgesBothWays) {
    const TSpinTally alternating =
        TallyOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11, 14, 13, 16, 15, 18, 17, 19, 20});
    // With 10 red and 10 black in 20 results, the expected runs are 2 * 10 * 10 / 20 + 1 = 11 and
    // the variance is 200 * (200 - 20) / (400 * 19) = 36000 / 7600, so 20 runs give Z = 9 /
    // sqrt(36000 / 7600).
    const TRunsTest many = TestRuns(alternating);
    ASSERT_TRUE(many.Valid);
    EXPECT_EQ(many.Runs, 20U);
    EXPECT_NEAR(many.Expected, 11.0, 1e-12);
    EXPECT_NEAR(many.Z, 9.0 / std::sqrt(36000.0 / 7600.0), 1e-12);
    // The zeros are skipped, so the ten reds and then the ten blacks make only two runs.
    const TSpinTally streaks =
        TallyOf({1, 3, 5, 7, 9, 0, 12, 14, 16, 18, 19, 2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 0});
    const TRunsTest few = TestRuns(streaks);
    EXPECT_EQ(few.Runs, 2U);
    EXPECT_LT(few.Z, -3.0);
    EXPECT_LT(few.PValue, 0.001);
    // Three results are too few for the runs test to be valid.
    EXPECT_FALSE(TestRuns(TallyOf({1, 2, 3})).Valid);
}

// Walking the wheel pocket by pocket puts every result beside the one before.
TEST(NeighbourTest, FindsResultsThatFollowTheirNeighbours) {
    TSpinTally walk;
    // 740 spins are twenty laps of the 37 pockets, giving 739 pairs of consecutive results.
    for (int i = 0; i < 740; ++i) {
        walk.Add(kWheelOrder[static_cast<std::size_t>(i % kWheelSize)]);
    }
    const TNeighbourTest near = TestNeighbours(walk);
    EXPECT_EQ(near.Pairs, 739U);
    EXPECT_EQ(near.NearPairs, 739U);
    EXPECT_NEAR(near.Expected, 739.0 * 5 / 37, 1e-9);
    EXPECT_LT(near.PValue, 1e-12);
    // A fair simulated wheel of 20 000 spins should not come out as following its neighbours.
    const TNeighbourTest fair = TestNeighbours(test::SpinWheel(20000, 8));
    EXPECT_GT(fair.PValue, 0.01);
}

TEST(NeighbourTest, CountsNoPairAcrossTheEndOfAList) {
    TSpinTally tally = TallyOf({0, 32});
    // Ending the sequence keeps 32 and 15 from forming a pair, though they are neighbours, so only
    // 0 then 32 counts.
    tally.EndSequence();
    tally.Add(15);
    EXPECT_EQ(tally.Pairs(), 1U);
    EXPECT_EQ(tally.NearPairs(), 1U);
}

TEST(SpinTally, MergesAnotherListAsASequenceOfItsOwn) {
    TSpinTally first = TallyOf({1, 3, 0});
    // Each list of three gives two pairs, so four in all. The runs are red 1, 3 in the first list,
    // then red 32 and black 15, 2 in the second. Three runs shows that 32 does not continue the
    // first list's red run.
    first.Merge(TallyOf({32, 15, 2}));
    EXPECT_EQ(first.Total(), 6U);
    EXPECT_EQ(first.Counts()[0], 1U);
    EXPECT_EQ(first.Pairs(), 4U);
    EXPECT_EQ(first.NearPairs(), 2U); // 3 then 0, 32 then 15; 0 then 32 is not a pair
    EXPECT_EQ(first.ColourRuns(), 3U);
    // Adding after the merge continues the second sequence, so 2 then 19 is a fifth pair, though
    // not a near one.
    first.Add(19); // after 2, 12 pockets away
    EXPECT_EQ(first.Pairs(), 5U);
    EXPECT_EQ(first.NearPairs(), 2U);
}

TEST(HolmAdjusted, StepsDownAndStaysInOrder) {
    // Sorted, 0.005, 0.01, 0.03 and 0.04 times 4, 3, 2 and 1 give 0.02, 0.03, 0.06 and 0.04. The
    // last is raised to 0.06 to keep the order, and each value goes back to its own place.
    const std::vector<double> adjusted = HolmAdjusted({0.01, 0.04, 0.03, 0.005});
    const std::vector<double> expected{0.03, 0.06, 0.06, 0.02};
    ASSERT_EQ(adjusted.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(adjusted[i], expected[i], 1e-15);
    }
    // 0.6 * 2 = 1.2 is capped at 1, and 0.9 is raised to match it.
    EXPECT_EQ(HolmAdjusted({0.6, 0.9}), (std::vector<double>{1.0, 1.0}));
}

// Leaves the thread count at its default.
TMonteCarloOptions Replicates(std::uint64_t count, std::uint64_t runNumber) {
    TMonteCarloOptions options;
    options.Replicates = count;
    options.RunNumber = runNumber;
    return options;
}

TEST(CheckWheel, FindsNothingOnAFairWheelAndTheWeightedPocketOnABiasedOne) {
    TCheckProgress progress;
    const auto fair = CheckWheel(test::SpinWheel(10000, 21), Replicates(2000, 1), progress);
    ASSERT_TRUE(fair.has_value());
    EXPECT_TRUE(fair->Verdict.Standouts.empty());
    EXPECT_TRUE(fair->Verdict.EnoughSpins);
    EXPECT_TRUE(fair->Verdict.NotYetValid.empty());
    // Same count and seed as the fair wheel, with number 17 weighted by the bias ratio.
    const auto biased =
        CheckWheel(test::SpinWheel(10000, 21, 17, kBiasRatio), Replicates(2000, 1), progress);
    ASSERT_TRUE(biased.has_value());
    ASSERT_FALSE(biased->Verdict.Standouts.empty());
    EXPECT_EQ(kWheelOrder[biased->Scan.HottestNumber.First], 17);
    bool hotNumber = false;
    for (const TStandout& standout : biased->Verdict.Standouts) {
        hotNumber = hotNumber || standout.Test == TTestId::HotNumber;
        // The adjustment never lowers a p-value.
        EXPECT_GE(standout.AdjustedPValue, standout.PValue);
    }
    EXPECT_TRUE(hotNumber);
}

TEST(CheckWheel, LeavesTheTestsAShortListCannotMakeOutOfTheVerdict) {
    TCheckProgress progress;
    // Three spins are too few for any test, so nothing may stand out and the numbers test heads
    // the list of those not yet valid.
    const auto report = CheckWheel(TallyOf({17, 17, 5}), Replicates(100, 1), progress);
    ASSERT_TRUE(report.has_value());
    EXPECT_FALSE(report->Verdict.EnoughSpins);
    EXPECT_TRUE(report->Verdict.Standouts.empty());
    EXPECT_EQ(report->Verdict.NotYetValid.front(), TTestId::Numbers);
    EXPECT_EQ(report->Power.Spins, 3U);
}

} // namespace
} // namespace quintaro
