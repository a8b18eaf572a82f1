// SPDX-License-Identifier: MIT
#include "game/spin_game.h"
#include "game/statistics.h"

#include "game_fixtures.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

using testing::Lines;
using testing::Play;

// 7 is red, odd and low; the statistics list ODD before EVEN, and the seven percent lines follow
// that same order without the move line.
TEST(Statistics, TheFirstResultOfAGame) {
    TSpinGame game;
    game.RecordSpin(7, 60);
    EXPECT_EQ(game.Readout().StatisticsLines,
              (Lines{"Число ходов:  1", "  Красное:  1", "  Чёрное:  0", "  ODD:  1", "  EVEN:  0",
                     "  1-18:  1", "  19-36:  0", "  Zero:  0"}));
    EXPECT_EQ(game.Readout().PercentLines, (Lines{"100%", "0%", "100%", "0%", "100%", "0%", "0%"}));
}

TEST(Statistics, AGameOfZeros) {
    TSpinGame game;
    // A zero raises no colour, parity or range tally, so only Zero has a share.
    Play(game, {0, 0, 0});
    EXPECT_EQ(game.Readout().StatisticsLines.front(), "Число ходов:  3");
    EXPECT_EQ(game.Readout().StatisticsLines.back(), "  Zero:  3");
    EXPECT_EQ(game.Readout().PercentLines, (Lines{"0%", "0%", "0%", "0%", "0%", "0%", "100%"}));
}

TEST(Statistics, PercentagesAreTruncated) {
    TSpinGame game;
    // 1 × 100 / 3 = 33.3 and 2 × 100 / 3 = 66.7, both truncated.
    Play(game, {3, 0, 0}); // one red in three
    EXPECT_EQ(game.Readout().PercentLines.front(), "33%");
    EXPECT_EQ(game.Readout().PercentLines.back(), "66%");
}

TEST(Statistics, TwentyNineRedsInFiftyGiveFiftyEight) {
    TSpinGame game;
    // 1 is red and 2 black: 29 × 100 / 50 = 58 and 21 × 100 / 50 = 42 exactly.
    Play(game, std::vector<int>(29, 1));
    Play(game, std::vector<int>(21, 2));
    EXPECT_EQ(game.Readout().StatisticsLines[1], "  Красное:  29");
    EXPECT_EQ(game.Readout().StatisticsLines[2], "  Чёрное:  21");
    EXPECT_EQ(game.Readout().PercentLines[0], "58%");
    EXPECT_EQ(game.Readout().PercentLines[1], "42%");
}

// Each tally raised a different number of times, so a line that shows
// another tally's counter, or a percentage out of place, stands out.
TEST(Statistics, EveryLineShowsItsOwnTally) {
    TTallies tallies;
    const std::pair<TTally, int> raises[] = {
        {TTally::Red, 1}, {TTally::Black, 2}, {TTally::Even, 3}, {TTally::Odd, 4},
        {TTally::Low, 5}, {TTally::High, 6},  {TTally::Zero, 7}};
    for (const auto& [tally, times] : raises) {
        for (int i = 0; i < times; ++i) {
            tallies.Raise(tally);
        }
    }
    Lines statistics;
    Lines percents;
    {
        TLineWriter statisticsWriter(statistics);
        TLineWriter percentWriter(percents);
        // The raises sum to 28, but 40 is passed as the move count, and the move line and every
        // percentage use the 40: 7 × 100 / 40 = 17 for Zero and 1 × 100 / 40 = 2 for red.
        WriteStatisticsLines(tallies, 40, statisticsWriter);
        WritePercentLines(tallies, 40, percentWriter);
    }
    EXPECT_EQ(statistics, (Lines{"Число ходов:  40", "  Красное:  1", "  Чёрное:  2", "  ODD:  4",
                                 "  EVEN:  3", "  1-18:  5", "  19-36:  6", "  Zero:  7"}));
    EXPECT_EQ(percents, (Lines{"2%", "5%", "10%", "7%", "12%", "15%", "17%"}));
}

TEST(Tallies, EachRaisesOnlyItsOwnCounterAndClearStartsAllAgain) {
    TTallies tallies;
    for (std::size_t index = 0; index < kTallyCount; ++index) {
        const auto raised = static_cast<TTally>(index);
        tallies.Raise(raised);
        for (std::size_t other = 0; other < kTallyCount; ++other) {
            // Tallies are raised in index order, so after raising one, every tally up to it holds
            // exactly one and the rest none.
            EXPECT_EQ(tallies[static_cast<TTally>(other)], other <= index ? 1 : 0)
                << "after raising tally " << index << ", tally " << other;
        }
    }
    tallies.Clear();
    EXPECT_EQ(tallies, TTallies{});
}

TEST(Statistics, ResetEmptiesTheTallyLinesButKeepsThePercentages) {
    TSpinGame game;
    Play(game, {7, 8});
    const Lines percentages = game.Readout().PercentLines;
    game.Reset();
    EXPECT_TRUE(game.Readout().StatisticsLines.empty());
    EXPECT_EQ(game.Readout().PercentLines, percentages);
}

} // namespace
} // namespace quintaro
