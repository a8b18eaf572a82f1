// SPDX-License-Identifier: MIT
#include "game/game_history.h"

#include "game_fixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quintaro {
namespace {

// A game played through the history, keeping the state after every step.
struct THistoryGame {
    TSpinGame Game;
    TGameHistory History;
    std::vector<TSpinGame> States{Game};

    void Spin(int number, int threshold = 60) {
        EXPECT_TRUE(History.RecordSpin(Game, number, threshold)) << number;
        States.push_back(Game);
    }
    void Reset(int thresholdBefore = 60) {
        History.Reset(Game, thresholdBefore);
        States.push_back(Game);
    }
};

TEST(GameHistory, UndoesBackToTheStartAndRedoesForward) {
    THistoryGame play;
    for (const int number : {3, 0, 17, 1, 36, 12, 5, 8, 0, 22, 30, 14, 19}) {
        play.Spin(number);
    }
    play.Reset();
    play.Spin(7, 51);
    for (std::size_t step = play.States.size() - 1; step > 0; --step) {
        ASSERT_TRUE(play.History.Undo(play.Game));
        EXPECT_EQ(play.Game, play.States[step - 1]) << "undo to step " << step - 1;
    }
    EXPECT_FALSE(play.History.Undo(play.Game));
    EXPECT_EQ(play.Game, TSpinGame{});
    for (std::size_t step = 1; step < play.States.size(); ++step) {
        ASSERT_TRUE(play.History.Redo(play.Game));
        EXPECT_EQ(play.Game, play.States[step]) << "redo to step " << step;
    }
    EXPECT_FALSE(play.History.Redo(play.Game));
}

TEST(GameHistory, UndoOfAResetRestoresTheGame) {
    THistoryGame play;
    for (const int number : {9, 9, 9, 20}) {
        play.Spin(number);
    }
    const TSpinGame beforeReset = play.Game;
    play.Reset();
    ASSERT_EQ(play.Game.MoveCount(), 0);
    ASSERT_TRUE(play.History.Undo(play.Game));
    EXPECT_EQ(play.Game, beforeReset);
}

// A reset moves the slider and nothing else does, a new game pasted included: each step taken
// back and brought back tells the slider a reset found, and only a reset.
TEST(GameHistory, UndoAndRedoTellTheSliderAResetFound) {
    THistoryGame play;
    play.Spin(4);
    play.Reset(57);
    play.Spin(5, 65);
    play.Reset(65); // a second reset, of a game of one result
    play.Reset(51); // and a third, of an empty game
    ASSERT_TRUE(play.History.RecordSpins(play.Game, std::vector<int>{7, 8}, 51, true));
    play.States.push_back(play.Game);
    // Oldest first: the 4, the first reset, the 5, the two resets after it, the pasted new game.
    const std::vector<std::optional<int>> found{std::nullopt, 57, std::nullopt,
                                                65,           51, std::nullopt};
    ASSERT_EQ(found.size() + 1, play.States.size());
    for (std::size_t state = found.size(); state > 0; --state) {
        const std::optional<THistoryStep> step = play.History.Undo(play.Game);
        ASSERT_TRUE(step) << "undo to step " << state - 1;
        EXPECT_EQ(step->ThresholdBeforeReset, found[state - 1]) << "undo to step " << state - 1;
        EXPECT_EQ(play.Game, play.States[state - 1]) << "undo to step " << state - 1;
    }
    for (std::size_t state = 1; state <= found.size(); ++state) {
        const std::optional<THistoryStep> step = play.History.Redo(play.Game);
        ASSERT_TRUE(step) << "redo to step " << state;
        EXPECT_EQ(step->ThresholdBeforeReset, found[state - 1]) << "redo to step " << state;
        EXPECT_EQ(play.Game, play.States[state]) << "redo to step " << state;
    }
}

TEST(GameHistory, ANewResultDropsTheRedoSteps) {
    THistoryGame play;
    play.Spin(4);
    play.Spin(5);
    ASSERT_TRUE(play.History.Undo(play.Game));
    ASSERT_TRUE(play.History.CanRedo());
    play.Spin(6);
    EXPECT_FALSE(play.History.CanRedo());
    EXPECT_FALSE(play.History.Redo(play.Game));
    EXPECT_EQ(play.Game.SpinHistory(), "4 6 ");
}

// The window hands the history whatever number reached it: the refusal is an answer, not a throw.
TEST(GameHistory, ARefusedNumberChangesAndRemembersNothing) {
    THistoryGame play;
    play.Spin(4);
    ASSERT_TRUE(play.History.Undo(play.Game));
    for (const int number : {-1, 37, 1000, -2147483647 - 1}) {
        EXPECT_FALSE(play.History.RecordSpin(play.Game, number, 60)) << number;
        EXPECT_EQ(play.Game, play.States.front()) << number;
        EXPECT_TRUE(play.History.CanRedo()) << number; // the step taken back is still there
    }
    EXPECT_EQ(play.History.UndoCount(), 0u);
}

TEST(GameHistory, KeepsOnlyTheNewestStepsWithinItsLimit) {
    TSpinGame game;
    TGameHistory history(5);
    for (int move = 1; move <= 12; ++move) {
        history.RecordSpin(game, move, 60);
    }
    EXPECT_EQ(history.UndoCount(), 5u);
    while (history.Undo(game)) {
    }
    EXPECT_EQ(game.MoveCount(), 7);
    EXPECT_EQ(history.RedoCount(), 5u);
}

TEST(GameHistory, TheDefaultLimitBoundsALongSession) {
    TSpinGame game;
    TGameHistory history;
    for (int move = 0; move < 2500; ++move) {
        if (game.MoveCount() == 90) {
            history.Reset(game, 60);
        }
        history.RecordSpin(game, move % 37, 60);
    }
    EXPECT_EQ(history.UndoCount(), TGameHistory::kDefaultLimit);
}

} // namespace
} // namespace quintaro
