// SPDX-License-Identifier: MIT
#include "game/spin_game.h"

#include "game_fixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quintaro {
namespace {

using testing::Lines;
using testing::NumbersForWindows;
using testing::Play;

TEST(SpinGame, ANewGameHoldsTheTemplateAndAnEmptyReadout) {
    const TSpinGame game;
    EXPECT_EQ(game.MoveCount(), 0);
    EXPECT_EQ(game.ColourWindow(), DefaultWindowTemplate());
    EXPECT_EQ(game.ParityWindow(), DefaultWindowTemplate());
    EXPECT_EQ(game.RangeWindow(), DefaultWindowTemplate());
    EXPECT_EQ(game.WindowTemplate(), DefaultWindowTemplate());
    EXPECT_EQ(game.Readout(), TGameReadout{});
    EXPECT_EQ(game.Readout().IndicatorPlacement, TIndicatorPlacement::Free);
}

TEST(SpinGame, TheFirstNumberDropsTheFirstTemplateEntry) {
    TSpinGame game;
    // 12 is red, even and low, and each of those marks a '1' in its window: the template
    // 010101010101 loses its oldest '0' and gains a '1', giving 101010101011 with seven ones.
    game.RecordSpin(12, 60); // red, even, 1-18
    EXPECT_EQ(game.ColourWindow().Text(), "101010101011");
    EXPECT_EQ(game.ParityWindow().Text(), "101010101011");
    EXPECT_EQ(game.RangeWindow().Text(), "101010101011");
    // Seven ones of twelve is 700 / 12 = 58 after truncation; in each pair that 58 goes to the
    // side opposite the '1' marks (black, odd, 19-36), and the marked side shows 100 - 58 = 42.
    EXPECT_EQ(game.Readout().ProbabilityLines, (Lines{"Чёрное = 58%", "Красное = 42%", "EVEN = 42%",
                                                      "ODD = 58%", "1-18 = 42%", "19-36 = 58%"}));
    EXPECT_TRUE(game.Readout().PercentVisible);
    EXPECT_EQ(game.Readout().HistoryText, "12 ");
}

TEST(SpinGame, PairLinesAddUpAsDisplayed) {
    // Five reds in twelve: black shows 41 and red 59, not 58.
    TSpinGame game;
    // Five ones give 500 / 12 = 41.67, truncated to 41.
    Play(game, NumbersForWindows("111110000000", "000000000000", "000000000000"));
    EXPECT_EQ(game.Readout().ProbabilityLines[0], "Чёрное = 41%");
    EXPECT_EQ(game.Readout().ProbabilityLines[1], "Красное = 59%");
}

TEST(SpinGame, TwelveRedsGiveBlackAHundred) {
    TSpinGame game;
    // Parity 101010101010 and range 110011001100 each hold six ones, 600 / 12 = 50, so both sides
    // of those pairs read 50.
    Play(game, NumbersForWindows("111111111111", "101010101010", "110011001100"));
    EXPECT_EQ(game.Readout().ProbabilityLines, (Lines{"Чёрное = 100%", "Красное = 0%", "EVEN = 50%",
                                                      "ODD = 50%", "1-18 = 50%", "19-36 = 50%"}));
}

// One expected history line for a list of results played from a new game.
struct THistoryCase {
    std::vector<int> Numbers;
    std::string History;
};

class HistoryLine : public ::testing::TestWithParam<THistoryCase> {};

TEST_P(HistoryLine, ListsTheResultsWithTheirSeparators) {
    TSpinGame game;
    Play(game, GetParam().Numbers);
    EXPECT_EQ(game.SpinHistory(), GetParam().History);
    EXPECT_EQ(game.Readout().HistoryText, GetParam().History);
}

// Two-digit numbers end in one space, 1 in two spaces, and 0 is written as Zero with a space;
// entries are joined in play order with nothing between them, as "10 " + "1  " + "Zero " + "36 "
// shows.
INSTANTIATE_TEST_SUITE_P(Entries, HistoryLine,
                         ::testing::Values(THistoryCase{{17}, "17 "}, THistoryCase{{1}, "1  "},
                                           THistoryCase{{0}, "Zero "},
                                           THistoryCase{{10, 1, 0, 36}, "10 1  Zero 36 "},
                                           THistoryCase{{11, 21, 31}, "11 21 31 "}),
                         [](const auto& testCase) {
                             // Named by index because gtest parameter names may hold only letters,
                             // digits and underscores, which the history strings would break.
                             return "Case" + std::to_string(testCase.index);
                         });

TEST(SpinGame, HistoryIsEmptiedOnceItHasGrownPastAHundredCharacters) {
    TSpinGame game;
    // "Zero " is five characters: twenty of them make exactly 100, not past it.
    Play(game, std::vector<int>(20, 0));
    EXPECT_EQ(game.SpinHistory().size(), 100u);
    game.RecordSpin(5, 60);
    // The 5 takes the history past a hundred, yet it stays at 102 until another result arrives.
    EXPECT_EQ(game.SpinHistory().size(), 102u);
    game.RecordSpin(7, 60);
    // The 7 survives alone, so the history is emptied before the new entry is written, not after.
    EXPECT_EQ(game.SpinHistory(), "7 ");
    EXPECT_EQ(game.Readout().HistoryText, "7 ");
}

TEST(SpinGame, TheNinetyFirstResultRequestsTheClose) {
    TSpinGame game;
    for (int move = 1; move <= 90; ++move) {
        // move % 37 keeps every number on the wheel, with zeros at moves 37 and 74, and each of
        // the ninety still counts as a move.
        game.RecordSpin(move % 37, 60);
    }
    EXPECT_EQ(game.MoveCount(), 90);
    EXPECT_FALSE(game.Readout().CloseRequested);
    game.RecordSpin(3, 60);
    EXPECT_EQ(game.MoveCount(), 91);
    EXPECT_TRUE(game.Readout().CloseRequested);
    // The cycle still ran to its end.
    EXPECT_EQ(game.Readout().StatisticsLines.front(), "Число ходов:  91");
    EXPECT_EQ(game.Readout().PercentLines.size(), 7u);
}

TEST(SpinGame, AResetBeforeTheLimitStartsTheCountAgain) {
    TSpinGame game;
    // If the reset did not set the move count back to zero, the second ninety would carry it to
    // 180 and request the close.
    Play(game, std::vector<int>(90, 4));
    game.Reset();
    Play(game, std::vector<int>(90, 4));
    EXPECT_FALSE(game.Readout().CloseRequested);
}

TEST(SpinGame, ResetEmptiesTheGameButLeavesPercentagesAndIndicator) {
    TSpinGame game;
    // Twelve ones in every window leave black as the indicator colour and the advisor shown, so
    // the kept values checked below are not defaults.
    Play(game, NumbersForWindows("111111111111", "111111111111", "111111111111"), 60);
    const TGameReadout before = game.Readout();
    ASSERT_EQ(before.IndicatorColour, TIndicatorColour::Black);
    ASSERT_TRUE(before.AdvisorVisible);

    game.Reset();
    const TGameReadout& after = game.Readout();
    EXPECT_EQ(game.MoveCount(), 0);
    EXPECT_EQ(game.RedCount() + game.BlackCount() + game.EvenCount() + game.OddCount() +
                  game.LowCount() + game.HighCount() + game.ZeroCount(),
              0);
    EXPECT_EQ(game.ColourWindow(), game.WindowTemplate());
    EXPECT_EQ(game.ParityWindow(), game.WindowTemplate());
    EXPECT_EQ(game.RangeWindow(), game.WindowTemplate());
    EXPECT_TRUE(after.ProbabilityLines.empty());
    EXPECT_TRUE(after.StatisticsLines.empty());
    EXPECT_TRUE(after.AdvisorLines.empty());
    EXPECT_EQ(game.SpinHistory(), "");
    EXPECT_EQ(after.HistoryText, "");
    EXPECT_FALSE(after.AdvisorVisible);
    EXPECT_FALSE(after.AdvisorHighlighted);
    // Untouched until the next result.
    EXPECT_EQ(after.PercentLines, before.PercentLines);
    EXPECT_TRUE(after.PercentVisible);
    EXPECT_EQ(after.IndicatorColour, before.IndicatorColour);
    EXPECT_EQ(after.IndicatorCaption, before.IndicatorCaption);
    EXPECT_EQ(after.IndicatorPlacement, before.IndicatorPlacement);
    EXPECT_EQ(after.IndicatorBarText, before.IndicatorBarText);
}

TEST(SpinGame, ANumberAfterResetIsTheFirstOfANewGame) {
    TSpinGame game;
    // The earlier game mixes reds, a black and a zero, so any state the reset failed to clear
    // would show in the comparisons below.
    Play(game, {3, 5, 7, 0, 20});
    game.Reset();
    game.RecordSpin(12, 60);
    TSpinGame fresh;
    fresh.RecordSpin(12, 60);
    EXPECT_EQ(game.Readout(), fresh.Readout());
    EXPECT_EQ(game.Results(), fresh.Results());
    EXPECT_EQ(game.SpinHistory(), fresh.SpinHistory());
    EXPECT_EQ(game.MoveCount(), fresh.MoveCount());
    for (const auto window :
         {&TSpinGame::ColourWindow, &TSpinGame::ParityWindow, &TSpinGame::RangeWindow}) {
        EXPECT_EQ((game.*window)(), (fresh.*window)());
    }
    EXPECT_EQ(game.AdviceScore().ThisGame(), fresh.AdviceScore().ThisGame());
    // Only the run's earlier games, which the advice's scorecard sums, tell them apart.
    EXPECT_NE(game.AdviceScore().SinceStart(), fresh.AdviceScore().SinceStart());
    EXPECT_EQ(game.Readout().StatisticsLines.front(), "Число ходов:  1");
}

TEST(SpinGame, ZeroCountersTouchesNothingElse) {
    TSpinGame game;
    // Red, zero and black results, so each counter summed below is non-zero before the call.
    Play(game, {3, 0, 20});
    const TGameReadout readout = game.Readout();
    const std::string history = game.SpinHistory();
    const TSpinWindow colours = game.ColourWindow();
    game.ZeroCounters();
    EXPECT_EQ(game.MoveCount() + game.RedCount() + game.BlackCount() + game.ZeroCount(), 0);
    // The readout is left as last written, so its lines still report the counts from before the
    // call.
    EXPECT_EQ(game.Readout(), readout);
    EXPECT_EQ(game.SpinHistory(), history);
    EXPECT_EQ(game.ColourWindow(), colours);
}

// A zero appends nothing to the windows and drops nothing from them, so every
// window keeps the latest twelve results.
TEST(SpinGameZero, LeavesTheWindowsAsTheyWere) {
    TSpinGame game;
    Play(game, NumbersForWindows("111111111110", "000011110000", "101010101010"));
    const TSpinWindow colours = game.ColourWindow();
    const TSpinWindow parities = game.ParityWindow();
    const TSpinWindow ranges = game.RangeWindow();
    Play(game, std::vector<int>(12, 0));
    EXPECT_EQ(game.ColourWindow(), colours);
    EXPECT_EQ(game.ParityWindow(), parities);
    EXPECT_EQ(game.RangeWindow(), ranges);
    EXPECT_EQ(game.ZeroCount(), 12);
    // The twelve zeros still count as moves, 12 + 12 = 24, though they leave the windows alone.
    EXPECT_EQ(game.MoveCount(), 24);
}

TEST(SpinGameZero, TwelveZerosAtStartKeepTheTemplate) {
    TSpinGame game;
    // The template's six ones give 600 / 12 = 50 on every side, and zeros never replace any of it.
    Play(game, std::vector<int>(12, 0));
    EXPECT_EQ(game.ColourWindow(), DefaultWindowTemplate());
    EXPECT_EQ(game.Readout().ProbabilityLines, (Lines{"Чёрное = 50%", "Красное = 50%", "EVEN = 50%",
                                                      "ODD = 50%", "1-18 = 50%", "19-36 = 50%"}));
}

TEST(SpinGameZero, ElevenRedsThenAZeroReadLikeTheElevenReds) {
    TSpinGame game;
    // The template's last entry is "1" (red), so eleven reds make twelve.
    Play(game, std::vector<int>(11, 3));
    const Lines probabilities = game.Readout().ProbabilityLines;
    const Lines advice = game.Readout().AdvisorLines;
    ASSERT_EQ(probabilities.front(), "Чёрное = 100%");
    game.RecordSpin(0, 60);
    EXPECT_EQ(game.Readout().ProbabilityLines, probabilities);
    // The zero is the twelfth result, yet the window still holds twelve entries, since a zero
    // neither drops nor appends.
    EXPECT_EQ(game.ColourWindow().Count(), 12);
    // The twelfth result is greeted; the advice lines follow the greeting.
    EXPECT_EQ(game.Readout().AdvisorLines,
              (Lines{"Входи в игру!", "Ставь на Чёрное", "Ставь на EVEN", "Ставь на: 19-36"}));
    EXPECT_EQ(
        std::vector(game.Readout().AdvisorLines.begin() + 1, game.Readout().AdvisorLines.end()),
        advice);
}

TEST(SpinGameZero, RunsTheWholeCycle) {
    TSpinGame game;
    game.RecordSpin(0, 60);
    EXPECT_EQ(game.MoveCount(), 1);
    EXPECT_EQ(game.ZeroCount(), 1);
    // A lone zero makes a full cycle: Zero counts 1 of 1 move, so its share is 100%.
    EXPECT_EQ(game.Readout().StatisticsLines.back(), "  Zero:  1");
    EXPECT_EQ(game.Readout().PercentLines.back(), "100%");
    EXPECT_EQ(game.Readout().HistoryText, "Zero ");
}

TEST(SpinGameBadInput, NumbersOutsideTheWheelLeaveTheGameAsItWas) {
    TSpinGame game;
    Play(game, {5, 0, 33, 1});
    // A copy taken before the bad inputs is compared whole after each throw, so any partial update
    // made before the range check would fail the test.
    const TSpinGame before = game;
    // -2147483647 - 1 writes the lowest int, since the literal 2147483648 does not fit in an int
    // before negation.
    for (const int number : {-1, 37, 1000, -2147483647 - 1}) {
        EXPECT_THROW(game.RecordSpin(number, 60), std::out_of_range) << number;
        EXPECT_EQ(game, before) << number;
    }
}

} // namespace
} // namespace quintaro
