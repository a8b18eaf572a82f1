// SPDX-License-Identifier: MIT
#include "game/spin_game.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace quintaro {
namespace {

// Reads the number between the line's last space and its closing percent sign, or from the start
// of the line if there is no space. For "EVEN = 42%" the last space is at index 6, so the digits
// start at 7 and "42" is parsed.
int PercentOf(const std::string& line) {
    EXPECT_EQ(line.back(), '%') << line;
    const auto digits =
        line.find_last_of(' ') == std::string::npos ? 0 : line.find_last_of(' ') + 1;
    return std::stoi(line.substr(digits, line.size() - digits - 1));
}

// A zero is neither red nor black, odd nor even, low nor high, so each pair of counts must add up
// to the moves minus the zeros.
void ExpectInvariants(const TSpinGame& game, int threshold) {
    const int nonZero = game.MoveCount() - game.ZeroCount();
    EXPECT_EQ(game.RedCount() + game.BlackCount(), nonZero);
    EXPECT_EQ(game.OddCount() + game.EvenCount(), nonZero);
    EXPECT_EQ(game.LowCount() + game.HighCount(), nonZero);
    for (const TSpinWindow* window :
         {&game.ColourWindow(), &game.ParityWindow(), &game.RangeWindow()}) {
        // The test expects twelve from each window after every spin, whatever the move count.
        EXPECT_EQ(window->Count(), 12);
    }
    const TGameReadout& readout = game.Readout();
    ASSERT_EQ(readout.ProbabilityLines.size(), 6u);
    for (std::size_t pair = 0; pair < 3; ++pair) {
        // The six probability lines are three pairs, side by side at 2 * pair and 2 * pair + 1,
        // and each pair's two percentages share 100.
        const int first = PercentOf(readout.ProbabilityLines[2 * pair]);
        const int second = PercentOf(readout.ProbabilityLines[2 * pair + 1]);
        EXPECT_EQ(first + second, 100);
        // At most one side of a pair can stand above a threshold of 51 or more.
        EXPECT_FALSE(first > threshold && second > threshold);
    }
    // One extra advisor line is allowed at exactly twelve moves, so at most four lines then and
    // three otherwise.
    const std::size_t greeting = game.MoveCount() == 12 ? 1 : 0;
    EXPECT_LE(readout.AdvisorLines.size(), greeting + 3);
    ASSERT_EQ(readout.PercentLines.size(), 7u);
    for (const std::string& line : readout.PercentLines) {
        const int percent = PercentOf(line);
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
    }
    EXPECT_LE(game.SpinHistory().size(), 100u + 5u);
}

TEST(GameProperties, RandomGamesWithResetsKeepTheirInvariants) {
    // With action drawn from 0 to 99, about one step in a hundred resets the game. A reset also
    // happens whenever the readout asks to close. Either way the step records no spin and checks
    // nothing.
    std::mt19937 generator(20261216); // fixed, so a failure replays
    std::uniform_int_distribution<int> result(0, 36);
    std::uniform_int_distribution<int> threshold(51, 66);
    std::uniform_int_distribution<int> action(0, 99);
    TSpinGame game;
    for (int step = 0; step < 20000; ++step) {
        if (action(generator) == 0 || game.Readout().CloseRequested) {
            game.Reset();
            continue;
        }
        const int t = threshold(generator);
        game.RecordSpin(result(generator), t);
        ExpectInvariants(game, t);
        // Stops at the first failing step, so its number is reported once instead of the same
        // fault repeating for the rest of the 20000 steps.
        if (::testing::Test::HasFailure()) {
            FAIL() << "after step " << step;
        }
    }
}

} // namespace
} // namespace quintaro
