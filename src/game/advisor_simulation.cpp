// SPDX-License-Identifier: MIT
// One pass over simulated spins judges all sixteen thresholds: the windows and their figures do
// not depend on the threshold, only the advice test does, and that test is the game's own.
#include "game/advisor_simulation.h"

#include "game/advice.h"
#include "game/random_stream.h"
#include "game/recent_windows.h"
#include "game/share_interval.h"
#include "game/wheel_table.h"

#include <algorithm>
#include <bit>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace quintaro {

namespace {

// About this many spins a chunk: a few milliseconds' work, so that the cores share even the
// shortest run evenly and a cancelled run stops at once.
constexpr std::int64_t kChunkTarget = std::int64_t{1} << 14;

std::int64_t ChunkSpins(const TSimulationSettings& settings) {
    const std::int64_t games = (kChunkTarget + settings.GameLength - 1) / settings.GameLength;
    return games * settings.GameLength;
}

// The sides advised at a threshold over the three pairs, by the same test as a game's advice.
TSideSet AdvisedSides(const std::array<TPairFigures, 3>& figures, int threshold) {
    return static_cast<TSideSet>(AdvisedSides(TPair::Colour, figures[0], threshold) |
                                 AdvisedSides(TPair::Parity, figures[1], threshold) |
                                 AdvisedSides(TPair::Range, figures[2], threshold));
}

// A chunk's figures, its units counted from the chunk's start.
struct TChunkFigures {
    using TUnits = std::array<std::int64_t, kThresholdCount>;

    std::array<TThresholdFigures, kThresholdCount> Thresholds{};
    std::vector<std::pair<int, TUnits>> Steps; // the bankroll steps taken inside the chunk
};

// The games of one chunk, played as a player would play them: every result recorded, each
// threshold's advice on it judged by the next result of the same game, a reset after the last.
class TChunkRun {
public:
    TChunkRun(const TSimulationSettings& settings, std::int64_t index)
        : FSettings(settings), FChunk(ChunkAt(settings, index)), FRandom(settings.RunNumber, index),
          FWindows(DefaultWindowTemplate()) {
        int step = 1;
        while (step <= kBankrollSteps && BankrollSpin(settings.Spins, step) <= FChunk.First) {
            ++step;
        }
        AimAt(step);
    }

    TChunkFigures Run() {
        for (std::int64_t spin = 1; spin <= FChunk.Spins; ++spin) {
            Spin();
            if (FChunk.First + spin == FNextSpin) {
                TakeBankrollStep();
            }
        }
        return std::move(FFigures);
    }

private:
    // The next bankroll step to take, and the spin it is taken after.
    void AimAt(int step) {
        FNextStep = step;
        FNextSpin = step <= kBankrollSteps ? BankrollSpin(FSettings.Spins, step) : -1;
    }

    void Spin() {
        const int number = FairSpin(FRandom);
        Judge(WinningSides(number));
        if (++FMoves == FSettings.GameLength) {
            // The advice on a game's last result has no next result to be judged by.
            FWindows.RefillFrom(DefaultWindowTemplate());
            FPending.fill(0);
            FMoves = 0;
            return;
        }
        FWindows.Record(WheelEntry(number));
        FWindows.KeepLatestTwelve();
        // The figures once; only the advice's test depends on the threshold.
        const std::array<TPairFigures, 3> figures{FWindows.Figures(TPair::Colour),
                                                  FWindows.Figures(TPair::Parity),
                                                  FWindows.Figures(TPair::Range)};
        for (int t = 0; t < kThresholdCount; ++t) {
            FPending[static_cast<std::size_t>(t)] = AdvisedSides(figures, kLowestThreshold + t);
        }
    }

    void Judge(TSideSet winning) {
        for (std::size_t t = 0; t < kThresholdCount; ++t) {
            FFigures.Thresholds[t].Bets += std::popcount(FPending[t]);
            FFigures.Thresholds[t].Won +=
                std::popcount(static_cast<TSideSet>(FPending[t] & winning));
        }
    }

    void TakeBankrollStep() {
        TChunkFigures::TUnits units{};
        for (std::size_t t = 0; t < kThresholdCount; ++t) {
            units[t] = FFigures.Thresholds[t].Units();
        }
        FFigures.Steps.emplace_back(FNextStep, units);
        AimAt(FNextStep + 1);
    }

    const TSimulationSettings& FSettings;
    const TChunk FChunk;
    TRandomStream FRandom;
    TRecentWindows FWindows;
    std::array<TSideSet, kThresholdCount> FPending{};
    int FMoves = 0;
    int FNextStep = 1;
    std::int64_t FNextSpin = -1;
    TChunkFigures FFigures;
};

// The chunks added to the run in their order, whichever thread ran which, so that the figures
// are the same for any number of threads. A chunk that comes in early waits for those before it:
// only a few are ever held, however long the run.
class TChunkMerge {
public:
    explicit TChunkMerge(const TSimulationSettings& settings) { FFigures.Settings = settings; }

    void Add(std::int64_t index, TChunkFigures chunk) {
        const std::lock_guard lock(FMutex);
        FEarly.emplace(index, std::move(chunk));
        for (auto next = FEarly.find(FNext); next != FEarly.end(); next = FEarly.find(FNext)) {
            AddInOrder(next->second);
            FEarly.erase(next);
            ++FNext;
        }
    }

    const TSimulationFigures& Figures() const { return FFigures; }

private:
    void AddInOrder(const TChunkFigures& chunk) {
        for (const auto& [step, units] : chunk.Steps) {
            for (std::size_t t = 0; t < kThresholdCount; ++t) {
                FFigures.Bankroll[t][static_cast<std::size_t>(step)] =
                    FFigures.Thresholds[t].Units() + units[t];
            }
        }
        for (std::size_t t = 0; t < kThresholdCount; ++t) {
            FFigures.Thresholds[t].Bets += chunk.Thresholds[t].Bets;
            FFigures.Thresholds[t].Won += chunk.Thresholds[t].Won;
        }
    }

    std::mutex FMutex;
    std::map<std::int64_t, TChunkFigures> FEarly;
    std::int64_t FNext = 0;
    TSimulationFigures FFigures;
};

} // namespace

bool IsValid(const TSimulationSettings& settings) {
    return settings.Spins >= TSimulationSettings::kFewestSpins &&
           settings.Spins <= TSimulationSettings::kMostSpins && settings.GameLength >= 1 &&
           settings.GameLength <= kMoveLimit;
}

const TThresholdFigures& TSimulationFigures::At(int threshold) const {
    return Thresholds.at(static_cast<std::size_t>(threshold - kLowestThreshold));
}

const TSimulationFigures::TBankroll& TSimulationFigures::BankrollAt(int threshold) const {
    return Bankroll.at(static_cast<std::size_t>(threshold - kLowestThreshold));
}

std::int64_t BankrollSpin(std::int64_t spins, int step) {
    return spins * step / kBankrollSteps;
}

std::int64_t ChunkCount(const TSimulationSettings& settings) {
    const std::int64_t size = ChunkSpins(settings);
    return (settings.Spins + size - 1) / size;
}

TChunk ChunkAt(const TSimulationSettings& settings, std::int64_t index) {
    const std::int64_t size = ChunkSpins(settings);
    const std::int64_t first = index * size;
    return {first, std::min(size, settings.Spins - first)};
}

std::optional<TSimulationFigures> RunSimulation(const TSimulationSettings& settings, int threads,
                                                TSimulationProgress& progress,
                                                TThreadStart onThreadStart) {
    if (!IsValid(settings)) {
        return std::nullopt;
    }
    const std::int64_t count = ChunkCount(settings);
    TChunkMerge merge(settings);
    std::atomic<std::int64_t> next{0};
    const auto work = [&] {
        if (onThreadStart != nullptr) {
            onThreadStart();
        }
        for (std::int64_t index = next++; index < count && !progress.CancelRequested;
             index = next++) {
            merge.Add(index, TChunkRun(settings, index).Run());
            progress.SpinsDone += ChunkAt(settings, index).Spins;
        }
    };
    std::vector<std::jthread> workers;
    for (int thread = 1; thread < std::max(threads, 1); ++thread) {
        workers.emplace_back(work);
    }
    work();
    workers.clear(); // joins them
    if (progress.CancelRequested) {
        return std::nullopt;
    }
    return merge.Figures();
}

double BetsPer100Spins(const TThresholdFigures& figures, std::int64_t spins) {
    return spins > 0 ? 100.0 * static_cast<double>(figures.Bets) / static_cast<double>(spins) : 0;
}

double UnitsPer100Bets(const TThresholdFigures& figures) {
    return figures.Bets > 0
               ? 100.0 * static_cast<double>(figures.Units()) / static_cast<double>(figures.Bets)
               : 0;
}

TSimulationSummary Summarise(const TSimulationFigures& figures) {
    TSimulationSummary summary;
    for (int threshold = kLowestThreshold; threshold <= kHighestThreshold; ++threshold) {
        const TThresholdFigures& judged = figures.At(threshold);
        if (judged.Bets == 0) {
            continue;
        }
        const double share = WonShare(judged.Won, judged.Bets);
        summary.LowestShare = summary.AnyBets ? std::min(summary.LowestShare, share) : share;
        summary.HighestShare = summary.AnyBets ? std::max(summary.HighestShare, share) : share;
        summary.AnyBets = true;
        if (!WilsonInterval(judged.Won, judged.Bets).Contains(kFairWinShare)) {
            summary.UnlikeFairBet.push_back(threshold);
        }
    }
    return summary;
}

int AllCores() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace quintaro
