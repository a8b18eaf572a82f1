#include "game/spin_game.h"

#include "game_fixtures.h"

#include <gtest/gtest.h>

namespace quintaro {
namespace {

using testing::Lines;
using testing::Play;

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
    Play(game, {0, 0, 0});
    EXPECT_EQ(game.Readout().StatisticsLines.front(), "Число ходов:  3");
    EXPECT_EQ(game.Readout().StatisticsLines.back(), "  Zero:  3");
    EXPECT_EQ(game.Readout().PercentLines, (Lines{"0%", "0%", "0%", "0%", "0%", "0%", "100%"}));
}

TEST(Statistics, PercentagesAreTruncated) {
    TSpinGame game;
    Play(game, {3, 0, 0}); // one red in three
    EXPECT_EQ(game.Readout().PercentLines.front(), "33%");
    EXPECT_EQ(game.Readout().PercentLines.back(), "66%");
}

TEST(Statistics, TwentyNineRedsInFiftyGiveFiftyEight) {
    TSpinGame game;
    Play(game, std::vector<int>(29, 1));
    Play(game, std::vector<int>(21, 2));
    EXPECT_EQ(game.Readout().StatisticsLines[1], "  Красное:  29");
    EXPECT_EQ(game.Readout().StatisticsLines[2], "  Чёрное:  21");
    EXPECT_EQ(game.Readout().PercentLines[0], "58%");
    EXPECT_EQ(game.Readout().PercentLines[1], "42%");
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
