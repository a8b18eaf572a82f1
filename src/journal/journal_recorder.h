// SPDX-License-Identifier: MIT
// The journal of a game: every step the game's history takes, as the journal's lines.
#pragma once

#include "game/game_step.h"
#include "journal/journal_format.h"
#include "journal/journal_writer.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace quintaro {

// The time a line carries: local time, ISO 8601 with its offset from UTC,
// "2024-05-01T21:03:07+03:00".
using TJournalClock = std::function<std::string()>;
std::string LocalTimeText(std::chrono::system_clock::time_point when);
std::string LocalTimeNow();

// Follows a game's history and writes each step to the journal through its own writer. A step
// that undo or redo takes past what the journal has seen (a step taken before it was turned on)
// is written with the game it leaves, as held lines, so that a reader never has to guess.
class TJournalRecorder final : public TGameStepObserver {
public:
    // Writes the start line, and the game's results so far as held lines.
    TJournalRecorder(TJournalFile file, const std::filesystem::path& path, const std::string& table,
                     const TSpinGame& game, TJournalWriter::TStateReport report,
                     TJournalClock clock = LocalTimeNow);

    void Stepped(const TGameStep& step) override;

    const std::string& Table() const { return FTable; }
    // Until every line so far is on the disk, or the file cannot be written.
    void WaitWritten() { FWriter->WaitWritten(); }

private:
    void Write(TJournalEvent event, int result = -1, int threshold = -1, std::string note = {});
    void WriteHeld(const TSpinGame& game);
    void Rebase(TJournalEvent event, const TSpinGame& game);

    std::string FTable;
    TJournalClock FClock;
    std::uint64_t FStep = 0;
    std::uint64_t FUndoDepth = 0; // steps undo can take that the journal has seen
    std::uint64_t FRedoDepth = 0; // the same for redo
    std::unique_ptr<TJournalWriter> FWriter;
};

} // namespace quintaro
