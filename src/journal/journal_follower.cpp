// SPDX-License-Identifier: MIT
// A journal followed as it grows: read on from the last offset, the changed games judged again.
#include "journal/journal_follower.h"

#include "journal/journal_score.h"

#include <fstream>
#include <utility>

namespace quintaro {

TJournalFollower::TJournalFollower(TJournalSource source, std::uint64_t largest)
    : FSource(std::move(source)), FLargest(largest) {}

// The file only ever grows; what it gained is read in pieces, whole lines or not.
const TJournalRead& TJournalFollower::Update() {
    if (FSource.WaitWritten) {
        FSource.WaitWritten();
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(FSource.Path, error);
    FTooLarge = FTooLarge || (!error && size > FLargest);
    std::ifstream file(FSource.Path, std::ios::binary);
    if (!FTooLarge && file && file.seekg(static_cast<std::streamoff>(FOffset))) {
        std::vector<char> piece(std::size_t{1} << 16);
        while (file.read(piece.data(), static_cast<std::streamsize>(piece.size())) ||
               file.gcount() > 0) {
            const auto got = static_cast<std::size_t>(file.gcount());
            FReader.Feed(std::string_view(piece.data(), got));
            FOffset += got;
        }
    }
    return FReader.Current();
}

TBetTallies TJournalFollower::AdviceTallies() {
    const TJournalRead& read = Update();
    const std::size_t first = FReader.TakeFirstChangedGame();
    if (FGameTallies.size() > first) {
        FGameTallies.resize(first);
    }
    while (FGameTallies.size() < read.Games.size()) {
        FGameTallies.push_back(GameAdviceTallies(read.Games[FGameTallies.size()]));
    }
    TBetTallies sum{};
    for (const TBetTallies& game : FGameTallies) {
        AddTallies(sum, game);
    }
    return sum;
}

} // namespace quintaro
