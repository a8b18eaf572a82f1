// SPDX-License-Identifier: MIT
#include "game/game_history.h"

#include "game_fixtures.h"

#include <gtest/gtest.h>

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
    void Reset() {
        History.Reset(Game);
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
            history.Reset(game);
        }
        history.RecordSpin(game, move % 37, 60);
    }
    EXPECT_EQ(history.UndoCount(), TGameHistory::kDefaultLimit);
}

} // namespace
} // namespace quintaro
