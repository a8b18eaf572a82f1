// SPDX-License-Identifier: MIT
// The journal written by following a game and read back: the games it reads are the games played.
#include "journal/journal_follower.h"
#include "journal/journal_saved_game.h"
#include "journal/journal_score.h"
#include "journal_fixture.h"
#include "shared/journal_games.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace quintaro {
namespace {

using test::GamesOf;
using test::TGames;

struct TPlayCase {
    const char* Name;
    std::function<void(TJournalPlay&)> Play;
    TGames Games;
};

TEST(JournalPlay, TheGamesReadBackAreThoseLeftAfterEveryStep) {
    const std::vector<TPlayCase> cases{
        {"spins", [](TJournalPlay& p) { p.Spin(3), p.Spin(0), p.Spin(17); }, {{3, 0, 17}}},
        {"an undone spin is no spin",
         [](TJournalPlay& p) { p.Spin(5), p.Undo(), p.Spin(7); },
         {{7}}},
        {"undo across a reset",
         [](TJournalPlay& p) { p.Spin(1), p.Spin(2), p.Reset(), p.Spin(3), p.Undo(), p.Undo(); },
         {{1, 2}}},
        {"redo of a reset",
         [](TJournalPlay& p) { p.Spin(1), p.Reset(), p.Undo(), p.Redo(), p.Spin(4); },
         {{1}, {4}}},
        {"a paste is its results",
         [](TJournalPlay& p) {
             p.Spin(4), p.Paste({5, 6});
         },
         {{4, 5, 6}}},
        {"a paste undone whole and redone",
         [](TJournalPlay& p) {
             p.Spin(4), p.Paste({5, 6}), p.Undo(), p.Spin(9), p.Undo(), p.Redo();
         },
         {{4, 9}}},
        {"a paste into a new game",
         [](TJournalPlay& p) {
             p.Spin(4), p.Paste({7, 8}, true);
         },
         {{4}, {7, 8}}},
        {"a paste into a new game undone",
         [](TJournalPlay& p) {
             p.Spin(4), p.Paste({7, 8}, true), p.Undo();
         },
         {{4}}},
        {"a new step drops the redo",
         [](TJournalPlay& p) { p.Spin(1), p.Spin(2), p.Undo(), p.Spin(3); },
         {{1, 3}}},
    };
    for (const TPlayCase& playCase : cases) {
        const TScratchFolder folder;
        TJournalPlay play(folder.Path() / "journal.csv");
        playCase.Play(play);
        const TJournalRead read = play.Read();
        EXPECT_EQ(read.Problem, TJournalProblem::None) << playCase.Name;
        EXPECT_EQ(GamesOf(read), playCase.Games) << playCase.Name;
        EXPECT_EQ(read.DamagedLines + read.UnmatchedSteps, 0u) << playCase.Name;
    }
}

// The journal's events are the steps taken, in the event column, each result at its threshold.
TEST(JournalPlay, EveryStepIsALineOfItsKind) {
    const TScratchFolder folder;
    TJournalPlay play(folder.Path() / "journal.csv", "Стол, \"центр\"");
    play.Spin(17, 51), play.Reset(), play.Paste({0, 36}, false, 66), play.Undo(), play.Redo();
    play.Paste({1}, true, 60);
    const TJournalRead read = play.Read();
    const std::string text = ReadWhole(play.Path);
    const std::string table = "\"Стол, \"\"центр\"\"\"";
    for (const char* event :
         {",start,,,1,,", ",spin,17,51,2,,", ",reset,,,3,,", ",paste,0,66,4,,", ",paste,36,66,4,,",
          ",undo,,,5,,", ",redo,,,6,,", ",reset,,,7,,", ",paste,1,60,7,,"}) {
        EXPECT_NE(text.find(table + event), std::string::npos) << event << "\n" << text;
    }
    EXPECT_EQ(read.Tables, std::vector<std::string>{"Стол, \"центр\""});
    ASSERT_EQ(read.Games.size(), 3u);
    EXPECT_EQ(read.Games[1].Spins, (std::vector<TJournalSpin>{{0, 66}, {36, 66}}));
}

// The program started again continues the journal: the file as it was stays its first part, with
// one header, and undo in the new program cannot reach the old one's steps.
TEST(JournalPlay, AJournalContinuedAfterARestartOnlyGrows) {
    const TScratchFolder folder;
    TJournalPlay play(folder.Path() / "journal.csv");
    play.Spin(5), play.Spin(8), play.Reset(), play.Spin(11);
    play.Read();
    const std::string before = ReadWhole(play.Path);
    play.Restart("Стол 2");
    EXPECT_FALSE(play.History.Undo(play.Game));
    play.Spin(20), play.Spin(21), play.Undo();
    const TJournalRead read = play.Read();
    const std::string after = ReadWhole(play.Path);
    EXPECT_EQ(after.substr(0, before.size()), before);
    EXPECT_EQ(after.find("quintaro-journal-1", before.size()), std::string::npos);
    EXPECT_EQ(GamesOf(read), (TGames{{5, 8}, {11}, {20}}));
    EXPECT_EQ(read.Tables, (std::vector<std::string>{"Стол 1", "Стол 2"}));
    EXPECT_EQ(JournalNumbers(read, 1), std::vector<int>{20});
}

// Turned on in the middle of a game, the journal holds the game's results so far; undo and redo
// past them are written with the game they leave.
TEST(JournalPlay, UndoPastTheJournalsStartLeavesTheGameAsItIs) {
    const TScratchFolder folder;
    TJournalPlay play(folder.Path() / "journal.csv");
    play.TurnOff();
    play.Spin(1), play.Spin(2), play.Reset(), play.Spin(3);
    play.TurnOn("Стол 1");
    play.Spin(4);
    EXPECT_EQ(GamesOf(play.Read()).back(), (std::vector<int>{3, 4}));
    play.Undo(), play.Undo(), play.Undo(); // 4, then 3 and the reset, both before the journal
    EXPECT_EQ(GamesOf(play.Read()).back(), (std::vector<int>{1, 2}));
    play.Redo(), play.Redo();
    const TJournalRead read = play.Read();
    EXPECT_EQ(GamesOf(read).back(), (std::vector<int>{3}));
    EXPECT_EQ(read.Games.back().Spins.front().Threshold, kHeldThreshold);
    EXPECT_EQ(read.UnmatchedSteps, 0u);
}

// A game saved reads back as the game, in the file the journal's reader reads.
TEST(JournalPlay, ASavedGameReadsBackAsTheGame) {
    TSpinGame game;
    for (const int number : {17, 0, 5, 36}) {
        game.RecordSpin(number, 60);
    }
    const TJournalRead read = ReadJournalText(SavedGameJournal(game, "=Стол", kFixedTime));
    EXPECT_EQ(read.Problem, TJournalProblem::None);
    EXPECT_EQ(read.Tables, std::vector<std::string>{"=Стол"});
    EXPECT_EQ(GamesOf(read), (TGames{{17, 0, 5, 36}}));
}

// A journal grown past the size followed is no longer read: what was read stands, and it says so.
TEST(JournalPlay, AJournalTooLargeToFollowIsToldAndNotRead) {
    const TScratchFolder folder;
    TJournalPlay play(folder.Path() / "journal.csv");
    play.Spin(5);
    play.Read();
    TJournalFollower follower({play.Path, "Стол 1", [&play] { play.Recorder->WaitWritten(); }},
                              std::filesystem::file_size(play.Path) + 100);
    EXPECT_EQ(GamesOf(follower.Update()), (TGames{{5}}));
    EXPECT_FALSE(follower.TooLarge());
    for (int number = 0; number < 5; ++number) {
        play.Spin(number);
    }
    EXPECT_EQ(GamesOf(follower.Update()), (TGames{{5}}));
    EXPECT_TRUE(follower.TooLarge());
    TJournalFollower missing({folder.Path() / "none.csv", "Стол 1", {}});
    EXPECT_TRUE(missing.Update().Games.empty());
    EXPECT_FALSE(missing.TooLarge()); // a file not there is no file too large
}

// Random play, checked against a model that keeps the whole list of games after every step.
TEST(JournalPlay, RandomPlayReadsBackAsPlayedAndScoresAsTheGame) {
    const TScratchFolder folder;
    TJournalPlay play(folder.Path() / "journal.csv");
    std::vector<TGames> done{TGames{{}}};
    std::vector<TGames> undone;
    std::mt19937 random(20240501);
    TJournalFollower follower({play.Path, "Стол 1", [&play] { play.Recorder->WaitWritten(); }});
    for (int step = 0; step < 1500; ++step) {
        // Followed as it grows, the journal reads and scores as it does read whole.
        if (step % 97 == 0) {
            const TBetTallies followed = follower.AdviceTallies();
            const TJournalRead whole = play.Read();
            ASSERT_EQ(follower.Update().Games, whole.Games) << step;
            ASSERT_EQ(followed, JournalAdviceTallies(whole)) << step;
            ASSERT_EQ(followed, play.Game.AdviceScore().SinceStart()) << step;
        }
        const unsigned kind = random() % 10;
        TGames games = done.back();
        if (kind < 2 && play.History.Undo(play.Game)) {
            undone.push_back(games), done.pop_back();
            continue;
        }
        if (kind < 3 && play.History.Redo(play.Game)) {
            done.push_back(undone.back()), undone.pop_back();
            continue;
        }
        if (kind == 9 || games.back().size() >= 85) {
            play.Reset(), games.emplace_back();
        } else if (kind == 8) {
            const std::vector<int> list{static_cast<int>(random() % 37), 0, 36};
            play.Paste(list, false, 51 + static_cast<int>(random() % 16));
            games.back().insert(games.back().end(), list.begin(), list.end());
        } else {
            const int number = static_cast<int>(random() % 37);
            play.Spin(number, 51 + static_cast<int>(random() % 16));
            games.back().push_back(number);
        }
        done.push_back(games), undone.clear();
    }
    const TJournalRead read = play.Read();
    EXPECT_EQ(GamesOf(read), done.back());
    EXPECT_EQ(JournalAdviceTallies(read), play.Game.AdviceScore().SinceStart());
}

} // namespace
} // namespace quintaro
