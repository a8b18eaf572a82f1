// SPDX-License-Identifier: MIT
#include "game/advice.h"
#include "game/spin_game.h"

#include "game_fixtures.h"

#include "shared/red_numbers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quintaro {
namespace {

using testing::Lines;
using testing::NumbersForWindows;
using testing::OnesThenZeros;
using testing::Play;

// Alternating ones and zeros, six of twelve: a window holding it stays at 50 and advises nothing
// at any threshold used here.
const std::string kBalanced = "101010101010";

// RedsInWindow of the twelve results are red and come first; Advice is the lines expected after
// the greeting, empty when neither side clears Threshold.
struct TAdviceCase {
    const char* Name;
    int Threshold;
    int RedsInWindow;
    Lines Advice;
    TIndicatorColour Colour;
};

class ColourAdvice : public ::testing::TestWithParam<TAdviceCase> {};

// Black's figure is the share of red, so many reds advise black.
TEST_P(ColourAdvice, AdvisesASideOnlyStrictlyAboveTheThreshold) {
    const TAdviceCase& c = GetParam();
    TSpinGame game;
    // Twelve results fill the windows, reds first, parity and range balanced, each recorded at the
    // case's threshold.
    Play(game, NumbersForWindows(OnesThenZeros(c.RedsInWindow), kBalanced, kBalanced), c.Threshold);
    // The twelfth result is greeted before any advice.
    Lines expected{"Входи в игру!"};
    expected.insert(expected.end(), c.Advice.begin(), c.Advice.end());
    EXPECT_EQ(game.Readout().AdvisorLines, expected);
    EXPECT_EQ(game.Readout().IndicatorColour, c.Colour);
    // Colour advice alone leaves the caption empty and the indicator free; parity and range set
    // those, as the tests below show.
    EXPECT_EQ(game.Readout().IndicatorCaption, "");
    EXPECT_EQ(game.Readout().IndicatorPlacement, TIndicatorPlacement::Free);
}

const Lines kBlack{"Ставь на Чёрное"};
const Lines kRed{"Ставь на Красное"};
// Silver is the indicator whenever no colour is advised.
constexpr auto Silver = TIndicatorColour::Silver;
constexpr auto Black = TIndicatorColour::Black;
constexpr auto Red = TIndicatorColour::Red;

// The names' figures show black's as twelfths of red with the fraction dropped and red's as the
// rest of 100: eight reds give 66 and 34, five give 41 and 59. A side is advised only above the
// threshold: 66 at threshold 66 is not, at 65 it is; 59 at 65 is not.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, ColourAdvice,
    ::testing::Values(TAdviceCase{"At60EightRedsGive66", 60, 8, kBlack, Black},
                      TAdviceCase{"At60SevenRedsGive58", 60, 7, {}, Silver},
                      TAdviceCase{"At60FourRedsGiveRed67", 60, 4, kRed, Red},
                      TAdviceCase{"At66NineRedsGive75", 66, 9, kBlack, Black},
                      TAdviceCase{"At66EightRedsGiveOnly66", 66, 8, {}, Silver},
                      TAdviceCase{"At66FourRedsGiveRed67", 66, 4, kRed, Red},
                      TAdviceCase{"At51SevenRedsGive58", 51, 7, kBlack, Black},
                      TAdviceCase{"At51SixRedsGive50", 51, 6, {}, Silver},
                      TAdviceCase{"At51FiveRedsGiveRed59", 51, 5, kRed, Red},
                      TAdviceCase{"At65SixRedsGive50", 65, 6, {}, Silver},
                      TAdviceCase{"At65EightRedsGiveOnly66", 65, 8, kBlack, Black},
                      TAdviceCase{"At65FiveRedsGiveRed59", 65, 5, {}, Silver}),
    [](const auto& testCase) { return testCase.param.Name; });

TEST(PairAdvice, ParityWritesRingsOnTheIndicator) {
    TSpinGame game;
    // Nine evens: odd shows 75, even 25.
    Play(game, NumbersForWindows(kBalanced, OnesThenZeros(9), kBalanced), 60);
    EXPECT_EQ(game.Readout().IndicatorCaption, "O");
    EXPECT_EQ(game.Readout().AdvisorLines.back(), "Ставь на ODD");
    // A second twelve refill every window, so parity turns to even and the caption to two rings;
    // as the twenty-fourth result it gets no greeting, so the lines are the advice alone.
    Play(game, NumbersForWindows(kBalanced, OnesThenZeros(2), kBalanced), 60);
    EXPECT_EQ(game.Readout().IndicatorCaption, "O O");
    EXPECT_EQ(game.Readout().AdvisorLines, Lines{"Ставь на EVEN"});
    EXPECT_EQ(game.Readout().IndicatorColour, TIndicatorColour::Silver);
}

TEST(PairAdvice, RangeDocksTheIndicatorAndLabelsTheBar) {
    TSpinGame game;
    Play(game, NumbersForWindows(kBalanced, kBalanced, OnesThenZeros(10)), 60);
    EXPECT_EQ(game.Readout().IndicatorPlacement, TIndicatorPlacement::DockedRight);
    EXPECT_EQ(game.Readout().IndicatorBarText, "19-36 >");
    EXPECT_EQ(game.Readout().AdvisorLines.back(), "Ставь на: 19-36");
    // One of twelve moves the advice to the other side, and the indicator docks left with the
    // arrow before the label.
    Play(game, NumbersForWindows(kBalanced, kBalanced, OnesThenZeros(1)), 60);
    EXPECT_EQ(game.Readout().IndicatorPlacement, TIndicatorPlacement::DockedLeft);
    EXPECT_EQ(game.Readout().IndicatorBarText, "< 1-18");
    EXPECT_EQ(game.Readout().AdvisorLines, Lines{"Ставь на: 1-18"});
}

TEST(PairAdvice, AllThreePairsStandInTableOrder) {
    TSpinGame game;
    // Every window is one-sided at threshold 66. The lines come in colour, parity, range order,
    // and each pair sets its own part of the indicator at once: colour, caption and dock.
    Play(game, NumbersForWindows(OnesThenZeros(12), OnesThenZeros(0), OnesThenZeros(0)), 66);
    game.RecordSpin(1, 66); // red, odd, 1-18: the windows stay one-sided
    EXPECT_EQ(game.Readout().AdvisorLines,
              (Lines{"Ставь на Чёрное", "Ставь на EVEN", "Ставь на: 1-18"}));
    EXPECT_EQ(game.Readout().IndicatorColour, TIndicatorColour::Black);
    EXPECT_EQ(game.Readout().IndicatorCaption, "O O");
    EXPECT_EQ(game.Readout().IndicatorPlacement, TIndicatorPlacement::DockedLeft);
    EXPECT_EQ(game.Readout().IndicatorBarText, "< 1-18");
}

TEST(PairAdvice, TheIndicatorShowsOnlyTheLatestAdvice) {
    TSpinGame game;
    Play(game, NumbersForWindows(OnesThenZeros(12), OnesThenZeros(12), OnesThenZeros(12)));
    ASSERT_EQ(game.Readout().IndicatorColour, TIndicatorColour::Black);
    // Balanced windows advise nothing, so every indicator field goes back to its resting value
    // rather than keeping the last advice.
    Play(game, NumbersForWindows(kBalanced, kBalanced, kBalanced));
    EXPECT_EQ(game.Readout().IndicatorColour, TIndicatorColour::Silver);
    EXPECT_EQ(game.Readout().IndicatorCaption, "");
    EXPECT_EQ(game.Readout().IndicatorPlacement, TIndicatorPlacement::Free);
    EXPECT_EQ(game.Readout().IndicatorBarText, "");
    EXPECT_TRUE(game.Readout().AdvisorLines.empty());
}

// Result is how many results are played, all zeros at the default threshold of 60.
struct TBoxCase {
    int Result;
    bool Visible;
    bool Highlighted;
    bool Greeted;
};

class AdvisorBox : public ::testing::TestWithParam<TBoxCase> {};

TEST_P(AdvisorBox, IsShownFromTheEighthAndGreetsTheTwelfth) {
    const TBoxCase& c = GetParam();
    TSpinGame game;
    Play(game, std::vector<int>(static_cast<std::size_t>(c.Result), 0));
    EXPECT_EQ(game.Readout().AdvisorVisible, c.Visible);
    EXPECT_EQ(game.Readout().AdvisorHighlighted, c.Highlighted);
    const Lines& lines = game.Readout().AdvisorLines;
    // The greeting is only ever the first line, and only on the twelfth result.
    EXPECT_EQ(!lines.empty() && lines.front() == "Входи в игру!", c.Greeted);
}

INSTANTIATE_TEST_SUITE_P(
    Results, AdvisorBox,
    ::testing::Values(TBoxCase{1, false, false, false}, TBoxCase{7, false, false, false},
                      TBoxCase{8, true, false, false}, TBoxCase{11, true, false, false},
                      TBoxCase{12, true, true, true}, TBoxCase{13, true, false, false},
                      TBoxCase{40, true, false, false}));

// The windows start full, so three results at 51 already give advice though the box stays hidden
// until the eighth.
TEST(AdvisorBox, AdviceIsWrittenWhileTheBoxIsStillHidden) {
    TSpinGame game;
    Play(game, {3, 5, 7}, 51);
    EXPECT_FALSE(game.Readout().AdvisorVisible);
    EXPECT_FALSE(game.Readout().AdvisorLines.empty());
}

// Reset restarts the count: nine results showed the box, seven of the new game do not, the eighth
// does.
TEST(AdvisorBox, ResetHidesItUntilTheEighthResultOfTheNewGame) {
    TSpinGame game;
    Play(game, std::vector<int>(9, 4));
    game.Reset();
    Play(game, std::vector<int>(7, 4));
    EXPECT_FALSE(game.Readout().AdvisorVisible);
    game.RecordSpin(4, 60);
    EXPECT_TRUE(game.Readout().AdvisorVisible);
}

// Colour's first figure is the value given and its second the rest of 100; parity's first is the
// rest, 42 from 58, and range's too, 100 from 0.
TEST(PairFigures, ColourShowsTheShareFirstTheOthersTheRest) {
    EXPECT_EQ(FiguresFor(TPair::Colour, 58).First, 58);
    EXPECT_EQ(FiguresFor(TPair::Colour, 58).Second, 42);
    EXPECT_EQ(FiguresFor(TPair::Parity, 58).First, 42);
    EXPECT_EQ(FiguresFor(TPair::Range, 0).First, 100);
}

// Every side against every result, checked against the red list and the number itself rather
// than the wheel table: zero loses all six.
TEST(SideWins, EachResultWinsExactlyOneSideOfEachPairAndZeroNone) {
    // Zero wins no side; 37 is past the wheel and throws.
    for (int number = 0; number <= 36; ++number) {
        const bool red = test::kRedNumbers.count(number) == 1;
        const bool live = number != 0;
        EXPECT_EQ(SideWins(TSide::Red, number), live && red) << number;
        EXPECT_EQ(SideWins(TSide::Black, number), live && !red) << number;
        EXPECT_EQ(SideWins(TSide::Even, number), live && number % 2 == 0) << number;
        EXPECT_EQ(SideWins(TSide::Odd, number), live && number % 2 == 1) << number;
        EXPECT_EQ(SideWins(TSide::Low, number), live && number <= 18) << number;
        EXPECT_EQ(SideWins(TSide::High, number), live && number >= 19) << number;
    }
    EXPECT_THROW(static_cast<void>(SideWins(TSide::Red, 37)), std::out_of_range);
}

} // namespace
} // namespace quintaro
