// SPDX-License-Identifier: MIT
// Reads arbitrary bytes as a results journal, whole and in pieces, and scores it. The reader must
// give the same journal however the bytes are cut, keep only results off the wheel at thresholds a
// line can carry, count no more damaged lines than it read, and never keep a line past its cap.
#include "journal/journal_reader.h"
#include "journal/journal_score.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace quintaro;

bool IsSound(const TJournalRead& read, std::string_view bytes) {
    const auto lines = static_cast<std::uint64_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    if (read.Lines > lines || read.DamagedLines > read.Lines ||
        (read.Problem != TJournalProblem::None && !read.Games.empty())) {
        return false;
    }
    return std::all_of(read.Games.begin(), read.Games.end(), [&](const TJournalGame& game) {
        return game.Table < read.Tables.size() &&
               std::all_of(game.Spins.begin(), game.Spins.end(), [](const TJournalSpin& spin) {
                   return spin.Number <= 36 && spin.Threshold >= kHeldThreshold &&
                          spin.Threshold <= 1000;
               });
    });
}

bool SameJournal(const TJournalRead& a, const TJournalRead& b) {
    return a.Problem == b.Problem && a.Version == b.Version && a.Tables == b.Tables &&
           a.Games == b.Games && a.Lines == b.Lines && a.DamagedLines == b.DamagedLines &&
           a.FirstDamagedLine == b.FirstDamagedLine && a.TornLastLine == b.TornLastLine &&
           a.LateLines == b.LateLines && a.LostLines == b.LostLines &&
           a.UnmatchedSteps == b.UnmatchedSteps;
}

} // namespace

// The first byte is the size of the pieces the second reading takes, 1 to 256 bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t piece = std::size_t{1} + data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const TJournalRead whole = ReadJournalText(bytes);
    TJournalReader reader;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        reader.Feed(bytes.substr(at, piece));
    }
    if (!IsSound(whole, bytes) || !SameJournal(whole, reader.Finish())) {
        __builtin_trap();
    }
    const TBetTallies tallies = JournalAdviceTallies(whole);
    const bool countsHold = std::all_of(tallies.begin(), tallies.end(), [](const TBetTally& tally) {
        return tally.Won >= 0 && tally.Won <= tally.Bets;
    });
    return countsHold ? 0 : (__builtin_trap(), 0);
}
