// SPDX-License-Identifier: MIT
// A journal's games as plain lists of results, for the engine's and the window's tests to compare.
#pragma once

#include "journal/journal_reader.h"

#include <vector>

namespace quintaro::test {

using TGames = std::vector<std::vector<int>>;

inline TGames GamesOf(const TJournalRead& read) {
    TGames games;
    for (const TJournalGame& game : read.Games) {
        games.emplace_back();
        for (const TJournalSpin& spin : game.Spins) {
            games.back().push_back(spin.Number);
        }
    }
    return games;
}

} // namespace quintaro::test
