// SPDX-License-Identifier: MIT
// The advisor tried on a simulated fair wheel: millions of spins through the game's own windows
// and advice test, every slider threshold judged in one pass, split into fixed chunks so that any
// number of threads gives the same figures.
#pragma once

#include "game/game_results.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace quintaro {

// The slider's whole range: every threshold a player can set is judged.
inline constexpr int kLowestThreshold = 51;
inline constexpr int kHighestThreshold = 66;
inline constexpr int kThresholdCount = kHighestThreshold - kLowestThreshold + 1;

// The bankroll curve has this many steps whatever the run's length.
inline constexpr int kBankrollSteps = 200;

struct TSimulationSettings {
    static constexpr std::int64_t kFewestSpins = 10'000;
    static constexpr std::int64_t kMostSpins = 100'000'000;

    std::int64_t Spins = 1'000'000;
    // Results in a game before the player resets it, at most the move limit.
    int GameLength = kMoveLimit;
    // Which run: the same number gives the same spins, on any machine and any number of threads.
    std::uint64_t RunNumber = 1;

    bool operator==(const TSimulationSettings&) const = default;
};

// Whether the settings lie in their ranges; a run takes no others.
bool IsValid(const TSimulationSettings& settings);

// The bets one threshold advised and how many of them won.
struct TThresholdFigures {
    std::int64_t Bets = 0;
    std::int64_t Won = 0;

    // A won bet of one unit brings one unit, a lost one costs it.
    std::int64_t Units() const { return 2 * Won - Bets; }
    bool operator==(const TThresholdFigures&) const = default;
};

// A whole run: each threshold's bets, and its units after each step of the run.
struct TSimulationFigures {
    using TBankroll = std::array<std::int64_t, kBankrollSteps + 1>;

    TSimulationSettings Settings;
    std::array<TThresholdFigures, kThresholdCount> Thresholds{};
    // Bankroll[t][k]: the units of threshold kLowestThreshold + t after the first
    // BankrollSpin(Settings.Spins, k) spins; Bankroll[t][0] is always 0.
    std::array<TBankroll, kThresholdCount> Bankroll{};

    const TThresholdFigures& At(int threshold) const;
    const TBankroll& BankrollAt(int threshold) const;
    bool operator==(const TSimulationFigures&) const = default;
};

// The spins after which the bankroll curve's step k is taken, 0 <= k <= kBankrollSteps.
std::int64_t BankrollSpin(std::int64_t spins, int step);

// A run is cut into chunks of whole games, each drawn from its own stream of the run number; the
// last chunk, and its last game, may be shorter.
struct TChunk {
    std::int64_t First = 0; // the run's spins before it
    std::int64_t Spins = 0;
};
std::int64_t ChunkCount(const TSimulationSettings& settings);
TChunk ChunkAt(const TSimulationSettings& settings, std::int64_t index);

// What a running simulation shares with whoever watches it: the spins done so far, and a request
// to stop.
struct TSimulationProgress {
    std::atomic<std::int64_t> SpinsDone{0};
    std::atomic<bool> CancelRequested{false};
};

// Called first on every thread of a run, the caller's included: a window lowers their priority
// there, so that its own thread is never kept waiting.
using TThreadStart = void (*)();

// Runs the simulation on the given number of threads (at least one). Returns nothing when
// cancelled: a run is either whole or not there.
std::optional<TSimulationFigures> RunSimulation(const TSimulationSettings& settings, int threads,
                                                TSimulationProgress& progress,
                                                TThreadStart onThreadStart = nullptr);

// A threshold's figures as rates: bets advised per 100 spins, units per 100 bets (0 for none).
double BetsPer100Spins(const TThresholdFigures& figures, std::int64_t spins);
double UnitsPer100Bets(const TThresholdFigures& figures);

// What a run says in one sentence: the range of the thresholds' shares won, and those whose 95 %
// interval misses a fair bet's share (about one in twenty misses it by chance alone).
struct TSimulationSummary {
    bool AnyBets = false;
    double LowestShare = 0;
    double HighestShare = 0;
    std::vector<int> UnlikeFairBet;
};
TSimulationSummary Summarise(const TSimulationFigures& figures);

// Every core the machine reports, at least one.
int AllCores();

} // namespace quintaro
