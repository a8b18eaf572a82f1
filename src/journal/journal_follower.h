// SPDX-License-Identifier: MIT
// A journal followed as it grows: only the bytes it gained are read, only the games that changed
// judged again, so that following it costs a result, not the journal's length.
#pragma once

#include "game/advice_score.h"
#include "journal/journal_reader.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quintaro {

// The journal being kept: its file, its table, and how to wait until every line so far is on
// the disk (the writer's thread may still hold the last).
struct TJournalSource {
    std::filesystem::path Path;
    std::string Table;
    std::function<void()> WaitWritten;
};

class TJournalFollower {
public:
    // A journal past this size is not followed: its first reading, on the window's thread, would
    // take seconds (a million events, some 60 MB, take under one).
    static constexpr std::uint64_t kLargestFollowed = std::uint64_t{64} << 20;

    explicit TJournalFollower(TJournalSource source, std::uint64_t largest = kLargestFollowed);

    // The journal as the file holds it now, read on from where it was left.
    const TJournalRead& Update();
    // The advice over the whole journal, as JournalAdviceTallies gives it.
    TBetTallies AdviceTallies();

    const TJournalSource& Source() const { return FSource; }
    // The file has grown past the largest followed: nothing more is read.
    bool TooLarge() const { return FTooLarge; }

private:
    TJournalSource FSource;
    std::uint64_t FLargest;
    std::uint64_t FOffset = 0;
    TJournalReader FReader;
    bool FTooLarge = false;
    std::vector<TBetTallies> FGameTallies; // one for each game judged and unchanged since
};

} // namespace quintaro
