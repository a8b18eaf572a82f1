// SPDX-License-Identifier: MIT
#include "game/table_figures.h"

#include "game/game_history.h"
#include "game/spin_game.h"
#include "game_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace quintaro {
namespace {

// Appends the numbers in play order, the first being the oldest result.
TGameResults ResultsOf(const std::vector<int>& numbers) {
    TGameResults results;
    for (const int number : numbers) {
        results.Append(number);
    }
    return results;
}

// Throws on an unknown label, so a mistyped row fails the test instead of reading past the end.
const TSetFigures& Row(const TTableFigures& figures, std::string_view label) {
    const auto row = std::find_if(figures.Sets.begin(), figures.Sets.end(),
                                  [&](const TSetFigures& set) { return set.Set->Label == label; });
    if (row == figures.Sets.end()) {
        throw std::logic_error("no such row");
    }
    return *row;
}

const TNumberSet& SetNamed(std::string_view label) {
    for (const TNumberSet& set : NumberSets()) {
        if (set.Label == label) {
            return set;
        }
    }
    throw std::logic_error("no such set");
}

// How many separate arcs of the wheel a set covers.
int ArcsOf(const TNumberSet& set) {
    int arcs = 0;
    for (std::size_t place = 0; place < kWheelOrder.size(); ++place) {
        // Adding size - 1 before the modulo finds the previous pocket without going below zero at
        // place 0, so the first pocket's neighbour is the last one.
        const int before = kWheelOrder[(place + kWheelOrder.size() - 1) % kWheelOrder.size()];
        // An arc is counted where a member follows a non-member, so each run of members counts
        // once; a set holding every pocket would count none.
        arcs += set.Holds(kWheelOrder[place]) && !set.Holds(before) ? 1 : 0;
    }
    return arcs;
}

TEST(WheelLayout, TheWheelHoldsEveryNumberOnce) {
    // A set drops repeats, so equal sizes mean no number appears twice in kWheelOrder.
    const std::set<int> numbers(kWheelOrder.begin(), kWheelOrder.end());
    EXPECT_EQ(numbers.size(), kWheelOrder.size());
    EXPECT_EQ(*numbers.begin(), kLowestNumber);
    EXPECT_EQ(*numbers.rbegin(), kHighestNumber);
    for (const int number : kWheelOrder) {
        // WheelPlace must invert kWheelOrder for every number.
        EXPECT_EQ(kWheelOrder[WheelPlace(number)], number);
    }
    EXPECT_THROW(WheelPlace(37), std::out_of_range);
}

TEST(WheelLayout, TheFirstThreeSectorsSplitTheWheel) {
    const TNumberMask voisins = SetNamed("Voisins du zéro").Members;
    const TNumberMask tiers = SetNamed("Tiers du cylindre").Members;
    const TNumberMask orphelins = SetNamed("Orphelins").Members;
    EXPECT_EQ(voisins & tiers, 0U);
    EXPECT_EQ(voisins & orphelins, 0U);
    EXPECT_EQ(tiers & orphelins, 0U);
    // The three sectors are disjoint and together set all of the lowest kWheelSize bits.
    EXPECT_EQ(voisins | tiers | orphelins, (TNumberMask{1} << kWheelSize) - 1);
    const TNumberMask jeuZero = SetNamed("Jeu zéro").Members;
    EXPECT_EQ(jeuZero & ~voisins, 0U) << "Jeu zéro lies inside Voisins du zéro";
}

TEST(WheelLayout, EachSectorIsOneArcOfTheWheelAndOrphelinsTwo) {
    EXPECT_EQ(ArcsOf(SetNamed("Voisins du zéro")), 1);
    EXPECT_EQ(ArcsOf(SetNamed("Tiers du cylindre")), 1);
    EXPECT_EQ(ArcsOf(SetNamed("Jeu zéro")), 1);
    EXPECT_EQ(ArcsOf(SetNamed("Orphelins")), 2);
}

TEST(WheelLayout, NeighbourhoodWrapsRoundZero) {
    using TPockets = std::array<int, 5>;
    // Two pockets either side in wheel order, with the number in the middle; 26 and 0 sit next to
    // each other, so each appears in the other's five.
    EXPECT_EQ(WheelNeighbourhood(0), (TPockets{3, 26, 0, 32, 15}));
    EXPECT_EQ(WheelNeighbourhood(26), (TPockets{35, 3, 26, 0, 32}));
    EXPECT_EQ(WheelNeighbourhood(17), (TPockets{2, 25, 17, 34, 6}));
}

TEST(TableFigures, FairSharesAreTheWheelsOwnToATenth) {
    const TTableFigures figures = ComputeTableFigures({});
    // Shares of the 37 pockets in tenths of a percent, truncated: 12 pockets give 12000 / 37 =
    // 324.3, so 324, and one pocket gives 27; Voisins' 459 matches 17 pockets, Orphelins' 216
    // eight and Jeu zéro's 189 seven.
    const std::vector<std::pair<std::string_view, int>> expected{
        {"1–12", 324},      {"13–24", 324},           {"25–36", 324},
        {"1, 4 … 34", 324}, {"2, 5 … 35", 324},       {"3, 6 … 36", 324},
        {"0", 27},          {"Voisins du zéro", 459}, {"Tiers du cylindre", 324},
        {"Orphelins", 216}, {"Jeu zéro", 189},
    };
    ASSERT_EQ(expected.size(), figures.Sets.size());
    for (const auto& [label, tenths] : expected) {
        EXPECT_EQ(Row(figures, label).FairShareTenths, tenths) << label;
    }
}

TEST(TableFigures, AnEmptyGameHasNothingYet) {
    const TTableFigures figures = ComputeTableFigures({});
    EXPECT_EQ(figures.ResultCount, 0);
    EXPECT_FALSE(figures.LastResult.has_value());
    for (const TNumberFigures& number : figures.Numbers) {
        EXPECT_EQ(number, TNumberFigures{});
    }
    for (const TSetFigures& row : figures.Sets) {
        EXPECT_EQ(row.Hits, 0);
        EXPECT_EQ(row.SharePercent, 0);
        // SpinsSince is empty, not zero, for a set never hit.
        EXPECT_FALSE(row.SpinsSince.has_value()) << row.Set->Label;
        EXPECT_EQ(row.LongestAbsence, 0);
    }
    for (const TRunFigures& run : figures.Runs) {
        EXPECT_EQ(run.Current, 0);
        EXPECT_EQ(run.Longest, 0);
    }
    EXPECT_TRUE(figures.MostSeen.empty());
    EXPECT_TRUE(figures.LongestAbsent.empty());
}

// 17 black odd low, 0, 5 red odd low, 17 again, 32 red even high: worked out
// by hand, row by row.
TEST(TableFigures, ASmallGameByHand) {
    const TTableFigures figures = ComputeTableFigures(ResultsOf({17, 0, 5, 17, 32}));
    EXPECT_EQ(figures.ResultCount, 5);
    EXPECT_EQ(figures.LastResult, 32);

    // Each number's figures pair its count with the spins since it last came up: 17 last came
    // fourth of five, so one spin since; an unseen number has no value there.
    EXPECT_EQ(figures.Numbers[17], (TNumberFigures{2, 1}));
    EXPECT_EQ(figures.Numbers[0], (TNumberFigures{1, 3}));
    EXPECT_EQ(figures.Numbers[5], (TNumberFigures{1, 2}));
    EXPECT_EQ(figures.Numbers[32], (TNumberFigures{1, 0}));
    EXPECT_EQ(figures.Numbers[1], (TNumberFigures{0, std::nullopt}));

    struct TRow {
        std::string_view Label;
        int Hits, Share;
        TSpinsSince Since;
        int LongestAbsence;
    };
    // 1–12 is hit only by 5, two spins ago, with two results before it and two after, so its
    // longest absence is 2; the 0 row's 3 is the absence after the zero, so absences at either end
    // count.
    const std::vector<TRow> rows{
        {"1–12", 1, 20, 2, 2},
        {"13–24", 2, 40, 1, 2},
        {"25–36", 1, 20, 0, 4},
        {"1, 4 … 34", 0, 0, std::nullopt, 5},
        {"2, 5 … 35", 4, 80, 0, 1},
        {"3, 6 … 36", 0, 0, std::nullopt, 5},
        {"0", 1, 20, 3, 3},
        {"Voisins du zéro", 2, 40, 0, 2},
        {"Tiers du cylindre", 1, 20, 2, 2},
        {"Orphelins", 2, 40, 1, 2},
        {"Jeu zéro", 2, 40, 0, 2},
    };
    for (const TRow& expected : rows) {
        const TSetFigures& row = Row(figures, expected.Label);
        EXPECT_EQ(row.Hits, expected.Hits) << expected.Label;
        EXPECT_EQ(row.SharePercent, expected.Share) << expected.Label;
        EXPECT_EQ(row.SpinsSince, expected.Since) << expected.Label;
        EXPECT_EQ(row.LongestAbsence, expected.LongestAbsence) << expected.Label;
    }

    // 17, 5 and 17 are odd and low, but the zero after the first 17 breaks the run, so their
    // longest is 2; ending on 32 leaves their current run at 0.
    const std::vector<TRunFigures> runs{
        {TTally::Red, 1, 1}, {TTally::Black, 0, 1}, {TTally::Even, 1, 1},
        {TTally::Odd, 0, 2}, {TTally::Low, 0, 2},   {TTally::High, 1, 1},
    };
    EXPECT_EQ(std::vector<TRunFigures>(figures.Runs.begin(), figures.Runs.end()), runs);

    // 17 twice, then the three numbers seen once, the latest first: a tie at
    // the cut small enough to mark whole.
    EXPECT_EQ(figures.MostSeen, (std::vector<int>{17, 32, 5, 0}));
    EXPECT_EQ(figures.MostSeenLeftOut, TTieLeftOut{});
    // The 33 numbers not seen at all are absent longest, none more than another.
    EXPECT_TRUE(figures.LongestAbsent.empty());
    // Here the left-out record carries the 33 tied numbers and the 5 spins they have all been
    // absent.
    EXPECT_EQ(figures.LongestAbsentLeftOut, (TTieLeftOut{33, 5, true}));
}

TEST(TableFigures, SharesAreTruncatedTowardZero) {
    const TTableFigures figures = ComputeTableFigures(ResultsOf({0, 1, 2}));
    // One result in three is zero, 33.3 truncated to 33; 1 and 2 make 66.7, truncated to 66.
    EXPECT_EQ(Row(figures, "0").SharePercent, 33);
    EXPECT_EQ(Row(figures, "1–12").SharePercent, 66);
}

TEST(TableFigures, AZeroEndsEveryRun) {
    // Red, red, zero, red: the run before the zero stays the longest.
    const TTableFigures figures = ComputeTableFigures(ResultsOf({1, 3, 0, 5}));
    // Runs[0] is red: longest 2 from 1 and 3, and current 1 from the 5 after the zero.
    EXPECT_EQ(figures.Runs[0], (TRunFigures{TTally::Red, 1, 2}));
    const TTableFigures endsOnZero = ComputeTableFigures(ResultsOf({1, 3, 0}));
    for (const TRunFigures& run : endsOnZero.Runs) {
        EXPECT_EQ(run.Current, 0);
    }
}

TEST(TableFigures, AbsentLongestRanksSeenNumbersByTheirAbsence) {
    // Every number but 36 seen once, 0 first and 35 last: 36 has never come
    // up, then 0 and 1 have been away longest.
    std::vector<int> numbers(36);
    std::iota(numbers.begin(), numbers.end(), 0);
    const TTableFigures figures = ComputeTableFigures(ResultsOf(numbers));
    // Absence ranks by spins since last seen, with unseen numbers first: 36 leads, then 0 with 35
    // spins and 1 with 34; 2 would be fourth, beyond the three marked places.
    EXPECT_EQ(figures.LongestAbsent, (std::vector<int>{36, 0, 1}));
    EXPECT_EQ(figures.LongestAbsentLeftOut, TTieLeftOut{});
    // All seen once: none seen most.
    EXPECT_TRUE(figures.MostSeen.empty());
    // Thirty-six numbers tie at one sighting each, too many to mark, so the record counts them
    // instead.
    EXPECT_EQ(figures.MostSeenLeftOut, (TTieLeftOut{36, 1, false}));
}

namespace {

void AppendRange(std::vector<int>& numbers, int first, int last) {
    for (int number = first; number <= last; ++number) {
        numbers.push_back(number);
    }
}

} // namespace

// The marks never pick among equals: a tie at the third place is marked
// whole up to five numbers in all, else left out and counted.
TEST(TableFigures, MarksNeverPickAmongTies) {
    struct TCase {
        const char* Name;
        std::vector<int> Results;
        std::vector<int> MostSeen;
        TTieLeftOut MostLeftOut;
        std::vector<int> LongestAbsent;
        TTieLeftOut AbsentLeftOut;
    };
    // 2 twice, then twenty numbers once: what was seen when the marks were
    // the lowest of many equals.
    std::vector<int> twentyOnce{2};
    // 2, then 1 to 20, so 2 is seen twice and nineteen others once.
    AppendRange(twentyOnce, 1, 20);
    std::vector<int> allButThree;
    AppendRange(allButThree, 3, 36);
    // Ties are listed latest first: in the second case 8 outranks 4, both seen twice, and 3, 2 and
    // 1 tie for third, five marks in all; adding 5 makes that tie four and the total six, so only
    // 8 and 4 stay.
    const std::vector<TCase> cases{
        {"two results, both marked", {7, 9}, {9, 7}, {}, {}, {35, 2, true}},
        {"a tie of three at the cut makes five",
         {4, 4, 8, 8, 1, 2, 3},
         {8, 4, 3, 2, 1},
         {},
         {},
         {32, 7, true}},
        {"a tie of four at the cut makes six: left out",
         {4, 4, 8, 8, 1, 2, 3, 5},
         {8, 4},
         {4, 1, false},
         {},
         {31, 8, true}},
        {"one above twenty equals", twentyOnce, {2}, {19, 1, false}, {}, {17, 21, true}},
        {"three unseen stand apart from the seen", allButThree, {}, {34, 1, false}, {0, 1, 2}, {}},
    };
    for (const TCase& test : cases) {
        const TTableFigures figures = ComputeTableFigures(ResultsOf(test.Results));
        EXPECT_EQ(figures.MostSeen, test.MostSeen) << test.Name;
        EXPECT_EQ(figures.MostSeenLeftOut, test.MostLeftOut) << test.Name;
        EXPECT_EQ(figures.LongestAbsent, test.LongestAbsent) << test.Name;
        EXPECT_EQ(figures.LongestAbsentLeftOut, test.AbsentLeftOut) << test.Name;
    }
}

TEST(GameResults, TheGameKeepsItsResultsThroughUndoButNotReset) {
    TSpinGame game;
    TGameHistory history;
    for (const int number : {4, 0, 19}) {
        history.RecordSpin(game, number, 60);
    }
    EXPECT_EQ(game.Results(), ResultsOf({4, 0, 19}));
    game.ZeroCounters(); // start-up's zeroing leaves the results alone
    EXPECT_EQ(game.Results(), ResultsOf({4, 0, 19}));

    // Reset through the history empties the results; the first Undo brings all three back, and the
    // second removes the 19.
    history.Reset(game, 60);
    EXPECT_TRUE(game.Results().Empty());
    EXPECT_EQ(ComputeTableFigures(game.Results()), ComputeTableFigures({}));
    // ASSERT stops the test if there is nothing to undo, before the results are read.
    ASSERT_TRUE(history.Undo(game));
    EXPECT_EQ(game.Results(), ResultsOf({4, 0, 19}));
    ASSERT_TRUE(history.Undo(game));
    EXPECT_EQ(ComputeTableFigures(game.Results()), ComputeTableFigures(ResultsOf({4, 0})));
}

TEST(GameResults, AGameKeepsNinetyResultsAndNoMore) {
    TSpinGame game;
    // One result past kMoveLimit requests the close, yet the results hold kCapacity and no more.
    testing::Play(game, std::vector<int>(kMoveLimit + 1, 7));
    EXPECT_TRUE(game.Readout().CloseRequested);
    EXPECT_EQ(game.Results().Size(), TGameResults::kCapacity);
}

} // namespace
} // namespace quintaro
