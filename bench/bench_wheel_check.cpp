// SPDX-License-Identifier: MIT
// The wheel check on a long list: reading a file of results, in ASCII and in characters the
// reader folds, the Monte Carlo alone, the power figures, and the whole check of a million results
// from a file, every test included.
#include "game/random_stream.h"
#include "wheel_check/list_reader.h"
#include "wheel_check/wheel_check.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

using namespace quintaro;

constexpr std::uint64_t kResults = 1000000;

// How the file's result of the given place is written.
using TWriteResult = void (*)(std::uint64_t place, int number, std::string& text);

void WriteAscii(std::uint64_t /*place*/, int number, std::string& text) {
    text += std::to_string(number);
    text += '\n';
}

// In full-width digits, each followed by an ideographic space, twenty to a line.
void WriteFullWidth(std::uint64_t place, int number, std::string& text) {
    for (const char digit : std::to_string(number)) {
        text += "\xEF\xBC";
        text += static_cast<char>(0x90 + (digit - '0'));
    }
    text += place % 20 == 19 ? "\n" : "\xE3\x80\x80";
}

// A million fair results, written once into the system's temporary folder and removed again when
// the benchmarks end.
class TResultFile {
public:
    TResultFile(const char* name, TWriteResult write)
        : FPath(std::filesystem::temp_directory_path() / name) {
        TRandomStream random(1);
        std::string text;
        for (std::uint64_t i = 0; i < kResults; ++i) {
            write(i, FairSpin(random), text);
        }
        std::ofstream(FPath, std::ios::binary) << text;
    }
    TResultFile(const TResultFile&) = delete;
    TResultFile& operator=(const TResultFile&) = delete;
    ~TResultFile() {
        std::error_code ignored;
        std::filesystem::remove(FPath, ignored);
    }

    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

// One a line, in ASCII.
const std::filesystem::path& ResultFile() {
    static const TResultFile file("quintaro-bench-results.txt", WriteAscii);
    return file.Path();
}

const std::filesystem::path& FullWidthResultFile() {
    static const TResultFile file("quintaro-bench-full-width.txt", WriteFullWidth);
    return file.Path();
}

void ReadFile(benchmark::State& state, const std::filesystem::path& path) {
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    for (auto _ : state) {
        TCheckProgress progress;
        benchmark::DoNotOptimize(ReadListFile(path, TReadOptions{}, progress));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kResults));
    state.SetBytesProcessed(state.iterations() * bytes);
}

void ReadResultFile(benchmark::State& state) {
    ReadFile(state, ResultFile());
}
BENCHMARK(ReadResultFile)->Unit(benchmark::kMillisecond);

// Every character decoded and folded: the reader's slow way.
void ReadFullWidthResultFile(benchmark::State& state) {
    ReadFile(state, FullWidthResultFile());
}
BENCHMARK(ReadFullWidthResultFile)->Unit(benchmark::kMillisecond);

// 10 000 fair replicates of a million spins, on Arg(0) threads (0: every core).
void ScanMonteCarlo(benchmark::State& state) {
    TWheelCounts counts{};
    counts.fill(kResults / kWheelSize);
    const TArcScan scan = ScanArcs(counts);
    TMonteCarloOptions options;
    options.Threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        TCheckProgress progress;
        benchmark::DoNotOptimize(ScanPValues(scan, kResults, options, progress));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(options.Replicates));
}
BENCHMARK(ScanMonteCarlo)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The power figures the verdict quotes, exact from the binomial: the spins a sound verdict needs
// and the bias a list of Arg(0) spins finds.
void PowerFigures(benchmark::State& state) {
    const auto spins = static_cast<std::uint64_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SpinsForPower(kBiasRatio, kPower, kFamilyLevel));
        benchmark::DoNotOptimize(DetectableRatio(spins, kPower, kFamilyLevel));
    }
}
BENCHMARK(PowerFigures)->Arg(50)->Arg(kResults)->Arg(2000000000)->Unit(benchmark::kMicrosecond);

// Read from the file, then every test with 10 000 replicates: items are the results checked.
void CheckMillionFromFile(benchmark::State& state) {
    for (auto _ : state) {
        TCheckProgress reading;
        const TFileRead read = ReadListFile(ResultFile(), TReadOptions{}, reading);
        TCheckProgress checking;
        benchmark::DoNotOptimize(CheckWheel(read.List.Tally, TMonteCarloOptions{}, checking));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kResults));
}
BENCHMARK(CheckMillionFromFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
