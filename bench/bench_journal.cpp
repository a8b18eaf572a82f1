// SPDX-License-Identifier: MIT
// The journal: one step written and on the disk, as the writer's thread takes it, and a journal of
// a million events read back, undo, redo and reset applied.
#include "game/game_history.h"
#include "game/spin_game.h"
#include "journal/journal_reader.h"
#include "journal/journal_recorder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace quintaro;

std::string FixedTime() {
    return "2024-05-01T21:03:07+03:00";
}

// A folder of the benchmark's own under the system's temporary folder, removed afterwards.
struct TBenchFolder {
    std::filesystem::path Path =
        std::filesystem::temp_directory_path() /
        ("quintaro-bench-journal-" + std::to_string(std::random_device()()));
    TBenchFolder() { std::filesystem::create_directories(Path); }
    ~TBenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
};

// One result entered and waited for until its line is on the disk: what a result costs the
// writer's thread (the window's thread only queues the line).
void WriteOneEvent(benchmark::State& state) {
    const TBenchFolder folder;
    const std::filesystem::path path = folder.Path / "journal.csv";
    TJournalFile file;
    if (file.Open(path) != TJournalFault::None) {
        state.SkipWithError("the journal cannot be opened");
        return;
    }
    TSpinGame game;
    TGameHistory history;
    TJournalRecorder recorder(std::move(file), path, "Стол 1", game, {}, FixedTime);
    history.Observe(&recorder);
    int move = 0;
    for (auto _ : state) {
        history.RecordSpin(game, (move * 7) % 37, 60);
        recorder.WaitWritten();
        if (++move == 80) {
            history.Reset(game, 60);
            move = 0;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// A million events as a long session writes them: spins, an undo and a redo now and then, a
// paste, a new game every 80 results.
std::string MillionEvents() {
    std::string text = JournalHeaderRow();
    std::uint64_t step = 1;
    text += FormatJournalLine({FixedTime(), "Стол 1", TJournalEvent::Start, -1, -1, step, {}});
    for (int event = 1; event < 1'000'000; ++event) {
        const TJournalEvent kind = event % 80 == 0   ? TJournalEvent::Reset
                                   : event % 29 == 0 ? TJournalEvent::Undo
                                   : event % 31 == 0 ? TJournalEvent::Redo
                                                     : TJournalEvent::Spin;
        const bool spin = kind == TJournalEvent::Spin;
        text += FormatJournalLine(
            {FixedTime(), "Стол 1", kind, spin ? event % 37 : -1, spin ? 60 : -1, ++step, {}});
    }
    return text;
}

void ReadMillionEvents(benchmark::State& state) {
    const std::string text = MillionEvents();
    for (auto _ : state) {
        const TJournalRead read = ReadJournalText(text);
        benchmark::DoNotOptimize(read.Games.size());
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

} // namespace

BENCHMARK(WriteOneEvent)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadMillionEvents)->Unit(benchmark::kMillisecond);
