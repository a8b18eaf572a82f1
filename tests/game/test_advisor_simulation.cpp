// SPDX-License-Identifier: MIT
// The advisor's simulation against a plain replay of the game, its figures for any number of
// threads and on every platform, its fairness over ten million spins, and its ranges and stop.
#include "game/advisor_simulation.h"
#include "game/random_stream.h"
#include "game/share_interval.h"
#include "game/spin_game.h"
#include "shared/red_numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace quintaro {

// A threshold's figures as a failed comparison shows them.
void PrintTo(const TThresholdFigures& figures, std::ostream* out) {
    *out << "{" << figures.Bets << ", " << figures.Won << "}";
}

namespace {

// The advisor lines in the order of the sides they name, and whether a result wins each side,
// written out here rather than taken from the engine.
const std::array<std::string, 6> kAdviceLines{"Ставь на Чёрное", "Ставь на Красное",
                                              "Ставь на EVEN",   "Ставь на ODD",
                                              "Ставь на: 1-18",  "Ставь на: 19-36"};

bool Wins(std::size_t side, int number) {
    const bool red = test::kRedNumbers.count(number) > 0;
    const std::array<bool, 6> wins{!red,         red,        number % 2 == 0, number % 2 == 1,
                                   number <= 18, number > 18};
    return number != 0 && wins[side];
}

// The run's spins, chunk after chunk, each chunk from its own stream.
std::vector<int> SpinsOf(const TSimulationSettings& settings) {
    std::vector<int> spins;
    for (std::int64_t index = 0; index < ChunkCount(settings); ++index) {
        TRandomStream random(settings.RunNumber, static_cast<std::uint64_t>(index));
        for (std::int64_t spin = 0; spin < ChunkAt(settings, index).Spins; ++spin) {
            spins.push_back(FairSpin(random));
        }
    }
    return spins;
}

// One threshold played as a player plays it: every result clicked into a game, the advisor's
// lines read, each advised side judged by the next result, a reset after the game's last. Writes
// only that threshold's figures, so the sixteen can run side by side.
void Replay(const std::vector<int>& spins, int gameLength, int threshold,
            TSimulationFigures& figures) {
    const std::size_t t = static_cast<std::size_t>(threshold - kLowestThreshold);
    TSpinGame game;
    std::vector<std::size_t> advised;
    int step = 1;
    for (std::size_t spin = 0; spin < spins.size(); ++spin) {
        for (const std::size_t side : advised) {
            ++figures.Thresholds[t].Bets;
            figures.Thresholds[t].Won += Wins(side, spins[spin]) ? 1 : 0;
        }
        advised.clear();
        game.RecordSpin(spins[spin], threshold);
        for (std::size_t side = 0; side < kAdviceLines.size(); ++side) {
            for (const std::string& line : game.Readout().AdvisorLines) {
                if (line == kAdviceLines[side]) {
                    advised.push_back(side);
                }
            }
        }
        if (game.MoveCount() == gameLength) {
            game.Reset();
            advised.clear();
        }
        const auto played = static_cast<std::int64_t>(spin + 1);
        if (step <= kBankrollSteps && played == BankrollSpin(figures.Settings.Spins, step)) {
            figures.Bankroll[t][static_cast<std::size_t>(step++)] = figures.Thresholds[t].Units();
        }
    }
}

TSimulationFigures Simulate(const TSimulationSettings& settings, int threads = 2) {
    TSimulationProgress progress;
    const std::optional<TSimulationFigures> figures = RunSimulation(settings, threads, progress);
    EXPECT_TRUE(figures.has_value());
    EXPECT_EQ(progress.SpinsDone, settings.Spins);
    return figures.value_or(TSimulationFigures{});
}

// Two chunks of full games, the second shorter; games that do not divide the run, so that its
// last game is cut short. The sixteen replays share the cores.
TEST(AdvisorSimulation, EqualsSixteenReplaysOfTheGame) {
    for (const TSimulationSettings settings :
         {TSimulationSettings{20'000, 90, 1}, TSimulationSettings{20'000, 13, 7}}) {
        SCOPED_TRACE(settings.GameLength);
        ASSERT_EQ(ChunkCount(settings), 2);
        const std::vector<int> spins = SpinsOf(settings);
        ASSERT_EQ(spins.size(), static_cast<std::size_t>(settings.Spins));
        TSimulationFigures expected;
        expected.Settings = settings;
        {
            std::vector<std::jthread> replays;
            for (int threshold = kLowestThreshold; threshold <= kHighestThreshold; ++threshold) {
                replays.emplace_back(
                    [&, threshold] { Replay(spins, settings.GameLength, threshold, expected); });
            }
        }
        EXPECT_EQ(Simulate(settings), expected);
    }
}

// A game of one result has no next result to judge its advice by.
TEST(AdvisorSimulation, GamesOfOneResultJudgeNothing) {
    const TSimulationFigures figures = Simulate({10'000, 1, 3});
    EXPECT_EQ(figures.Thresholds, decltype(figures.Thresholds){});
    EXPECT_FALSE(Summarise(figures).AnyBets);
}

TEST(AdvisorSimulation, GivesTheSameFiguresForAnyNumberOfThreads) {
    const TSimulationSettings settings{300'000, 37, 12345};
    ASSERT_GT(ChunkCount(settings), 2);
    const TSimulationFigures alone = Simulate(settings, 1);
    EXPECT_EQ(Simulate(settings, 2), alone);
    EXPECT_EQ(Simulate(settings, 8), alone);
    EXPECT_NE(Simulate({300'000, 37, 12346}), alone);
}

// Written down from a run on Linux; the same test runs under Wine against the Windows build.
TEST(AdvisorSimulation, GivesTheWrittenFiguresOfOneRunOnEveryPlatform) {
    const TSimulationFigures figures = Simulate({100'000, 90, 1});
    const TThresholdFigures low{225'548, 109'910};
    const TThresholdFigures middle{107'685, 52'726};
    const std::array<TThresholdFigures, kThresholdCount> expected{
        low,    low,    low,    low,    low,    low,    low,    {164'092, 80'166},
        middle, middle, middle, middle, middle, middle, middle, {72'425, 35'373}};
    EXPECT_EQ(figures.Thresholds, expected);
    EXPECT_EQ(figures.BankrollAt(51)[100], -2'897);
    EXPECT_EQ(figures.BankrollAt(66)[37], -193);
}

// Each share within four standard errors of a fair bet's, and each threshold's units within four
// standard errors of -1/37 a bet. The chunks run on every core, so the test stays short.
TEST(AdvisorSimulation, TenMillionSpinsWinAsOftenAsAFairBet) {
    const TSimulationFigures figures = Simulate({10'000'000, 90, 2026}, AllCores());
    for (int threshold = kLowestThreshold; threshold <= kHighestThreshold; ++threshold) {
        SCOPED_TRACE(threshold);
        const TThresholdFigures& judged = figures.At(threshold);
        ASSERT_GT(judged.Bets, 100'000);
        const double bets = static_cast<double>(judged.Bets);
        const double shareError = std::sqrt(kFairWinShare * (1 - kFairWinShare) / bets);
        EXPECT_NEAR(WonShare(judged.Won, judged.Bets), kFairWinShare, 4 * shareError);
        const double unitsError = std::sqrt((1 - kFairUnitsPerBet * kFairUnitsPerBet) / bets);
        EXPECT_NEAR(static_cast<double>(judged.Units()) / bets, kFairUnitsPerBet, 4 * unitsError);
        EXPECT_EQ(figures.BankrollAt(threshold).back(), judged.Units());
    }
}

// The displayed shares take thirteen values, so neighbouring thresholds often advise alike.
TEST(AdvisorSimulation, ThresholdsBetweenTwoSharesAdviseAlike) {
    const TSimulationFigures figures = Simulate({50'000, 90, 5});
    for (int threshold = 52; threshold <= 57; ++threshold) {
        EXPECT_EQ(figures.At(threshold), figures.At(51)) << threshold;
    }
    for (int threshold = 60; threshold <= 65; ++threshold) {
        EXPECT_EQ(figures.At(threshold), figures.At(59)) << threshold;
    }
    EXPECT_GT(figures.At(51).Bets, figures.At(58).Bets);
    EXPECT_GT(figures.At(58).Bets, figures.At(59).Bets);
    EXPECT_GT(figures.At(65).Bets, figures.At(66).Bets);
}

TEST(AdvisorSimulation, RunsOnlySettingsInTheirRanges) {
    struct TCase {
        TSimulationSettings Settings;
        bool Valid;
    };
    for (const TCase& test : {
             TCase{{10'000, 1, 0}, true},
             TCase{{100'000'000, 90, ~std::uint64_t{0}}, true},
             TCase{{9'999, 90, 1}, false},
             TCase{{100'000'001, 90, 1}, false},
             TCase{{10'000, 0, 1}, false},
             TCase{{10'000, 91, 1}, false},
         }) {
        EXPECT_EQ(IsValid(test.Settings), test.Valid) << test.Settings.Spins;
        TSimulationProgress progress;
        progress.CancelRequested = test.Valid; // a valid run stops at once
        EXPECT_FALSE(RunSimulation(test.Settings, 2, progress).has_value());
    }
}

TEST(AdvisorSimulation, ChunksHoldWholeGamesAndCoverTheRun) {
    for (const TSimulationSettings settings :
         {TSimulationSettings{10'000, 90, 1}, TSimulationSettings{1'000'003, 7, 1},
          TSimulationSettings{100'000'000, 89, 1}}) {
        std::int64_t covered = 0;
        for (std::int64_t index = 0; index < ChunkCount(settings); ++index) {
            const TChunk chunk = ChunkAt(settings, index);
            EXPECT_EQ(chunk.First, covered);
            EXPECT_GT(chunk.Spins, 0);
            if (index + 1 < ChunkCount(settings)) {
                EXPECT_EQ(chunk.Spins % settings.GameLength, 0);
            }
            covered += chunk.Spins;
        }
        EXPECT_EQ(covered, settings.Spins);
    }
}

TEST(AdvisorSimulation, ACancelledRunGivesNothing) {
    TSimulationProgress progress;
    std::optional<TSimulationFigures> figures;
    std::thread run([&] { figures = RunSimulation({100'000'000, 90, 1}, 2, progress); });
    while (progress.SpinsDone == 0) {
        std::this_thread::yield();
    }
    progress.CancelRequested = true;
    run.join();
    EXPECT_FALSE(figures.has_value());
    EXPECT_LT(progress.SpinsDone, 100'000'000);
}

TEST(ShareInterval, WilsonScoreIntervalOfKnownCases) {
    struct TCase {
        std::int64_t Won;
        std::int64_t Bets;
        double Low;
        double High;
    };
    // From the closed form, checked against published tables (Newcombe, 1998).
    for (const TCase& test : {
             TCase{81, 263, 0.2553, 0.3662},
             TCase{0, 10, 0.0, 0.2775},
             TCase{10, 10, 0.7225, 1.0},
             TCase{15, 148, 0.0624, 0.1605},
             TCase{0, 0, 0.0, 1.0},
         }) {
        const TShareInterval interval = WilsonInterval(test.Won, test.Bets);
        EXPECT_NEAR(interval.Low, test.Low, 5e-5) << test.Won << "/" << test.Bets;
        EXPECT_NEAR(interval.High, test.High, 5e-5) << test.Won << "/" << test.Bets;
    }
    const TShareInterval million = WilsonInterval(486'000, 1'000'000);
    EXPECT_TRUE(million.Contains(0.486));
    EXPECT_NEAR(million.High - million.Low, 2 * 1.96 * std::sqrt(0.486 * 0.514 / 1e6), 1e-6);
}

} // namespace
} // namespace quintaro
