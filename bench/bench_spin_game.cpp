// SPDX-License-Identifier: MIT
#include "game/advice_score.h"
#include "game/game_history.h"
#include "game/spin_game.h"
#include "game/table_figures.h"
#include "game/usual_ranges.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

using quintaro::TSpinGame;

// A fixed, varied run of results with a zero now and then.
constexpr std::array<int, 37> kResults{17, 3, 0,  22, 36, 1,  14, 9,  28, 31, 5,  12, 19,
                                       2,  0, 33, 8,  25, 11, 30, 7,  16, 24, 35, 4,  21,
                                       13, 6, 27, 10, 34, 18, 29, 20, 32, 15, 26};

// One result with its whole compute cycle, in the middle of a game.
void RecordOneSpin(benchmark::State& state) {
    TSpinGame game;
    std::size_t next = 0;
    for (auto _ : state) {
        game.RecordSpin(kResults[next], 60);
        next = (next + 1) % kResults.size();
        if (game.MoveCount() == 80) {
            game.Reset();
        }
        benchmark::DoNotOptimize(game.Readout());
    }
}
BENCHMARK(RecordOneSpin);

// A whole game: 91 results, the last one ending it, from a new game.
void PlayFullGame(benchmark::State& state) {
    for (auto _ : state) {
        TSpinGame game;
        for (int move = 0; move < 91; ++move) {
            game.RecordSpin(kResults[static_cast<std::size_t>(move) % kResults.size()], 60);
        }
        benchmark::DoNotOptimize(game.Readout().CloseRequested);
    }
    state.SetItemsProcessed(state.iterations() * 91);
}
BENCHMARK(PlayFullGame);

// Copying the whole game, as a snapshot for taking a result back.
void CopyGame(benchmark::State& state) {
    TSpinGame game;
    for (int move = 0; move < 40; ++move) {
        game.RecordSpin(kResults[static_cast<std::size_t>(move) % kResults.size()], 60);
    }
    for (auto _ : state) {
        TSpinGame copy = game;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(CopyGame);

// The statistics window's figures of a full game, worked out afresh as it
// redraws.
void ComputeFiguresOfAFullGame(benchmark::State& state) {
    TSpinGame game;
    for (int move = 0; move < quintaro::kMoveLimit; ++move) {
        game.RecordSpin(kResults[static_cast<std::size_t>(move) % kResults.size()], 60);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(quintaro::ComputeTableFigures(game.Results()));
    }
}
BENCHMARK(ComputeFiguresOfAFullGame);

// A pasted list of 90 results entered as one step, in a new game.
void PasteNinetyResults(benchmark::State& state) {
    std::vector<int> list;
    for (int move = 0; move < quintaro::kMoveLimit; ++move) {
        list.push_back(kResults[static_cast<std::size_t>(move) % kResults.size()]);
    }
    TSpinGame game;
    quintaro::TGameHistory history;
    for (auto _ : state) {
        history.RecordSpins(game, list, 60, true);
        benchmark::DoNotOptimize(game.Readout());
    }
}
BENCHMARK(PasteNinetyResults);

// The advice's scorecard, as the statistics window asks for it: seven rows,
// each with its binomial range, here for a long run of many games.
void ScoreTableOfALongRun(benchmark::State& state) {
    quintaro::TBetTallies tallies{};
    for (std::size_t side = 0; side < tallies.size(); ++side) {
        tallies[side] = {static_cast<std::int32_t>(state.range(0)),
                         static_cast<std::int32_t>(state.range(0) / 2)};
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(quintaro::ScoreTable(tallies));
    }
}
BENCHMARK(ScoreTableOfALongRun)->Arg(40)->Arg(2000);

// Every usual range the window reads after a full game, from the built tables.
void UsualRangesOfAFullGame(benchmark::State& state) {
    using quintaro::TFigureKind;
    for (auto _ : state) {
        for (int favourable : {1, 7, 8, 12, 17, 18}) {
            for (auto kind :
                 {TFigureKind::Hits, TFigureKind::SpinsSince, TFigureKind::LongestAbsence,
                  TFigureKind::CurrentRun, TFigureKind::LongestRun}) {
                benchmark::DoNotOptimize(quintaro::UsualRange(kind, favourable, 90));
            }
        }
    }
}
BENCHMARK(UsualRangesOfAFullGame);

} // namespace
