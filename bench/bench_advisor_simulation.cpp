// SPDX-License-Identifier: MIT
// The advisor's simulation, spins as items, beside the single result of bench_spin_game.cpp in
// the same program, so the two are measured side by side in one run.
#include "game/advisor_simulation.h"

#include <benchmark/benchmark.h>

namespace {

// A million spins, all sixteen thresholds judged, on the given number of threads (the range
// argument). Wall time: the main thread waits for the others.
void SimulateMillionSpins(benchmark::State& state) {
    const quintaro::TSimulationSettings settings{1'000'000, quintaro::kMoveLimit, 1};
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        quintaro::TSimulationProgress progress;
        benchmark::DoNotOptimize(quintaro::RunSimulation(settings, threads, progress));
    }
    state.SetItemsProcessed(state.iterations() * settings.Spins);
}
BENCHMARK(SimulateMillionSpins)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
