// SPDX-License-Identifier: MIT
// The advice over a whole journal: its games replayed through the game's own record.
#include "journal/journal_score.h"

#include "game/spin_game.h"

namespace quintaro {

namespace {

// No figure passes it, so nothing is advised and nothing judged after such a result.
constexpr int kNoAdviceThreshold = 100;

} // namespace

TBetTallies GameAdviceTallies(const TJournalGame& game) {
    TSpinGame played;
    for (const TJournalSpin& spin : game.Spins) {
        played.RecordSpin(spin.Number,
                          spin.Threshold == kHeldThreshold ? kNoAdviceThreshold : spin.Threshold);
    }
    return played.AdviceScore().ThisGame();
}

void AddTallies(TBetTallies& sum, const TBetTallies& more) {
    for (std::size_t side = 0; side < sum.size(); ++side) {
        sum[side].Bets += more[side].Bets;
        sum[side].Won += more[side].Won;
    }
}

TBetTallies JournalAdviceTallies(const TJournalRead& read) {
    TBetTallies sum{};
    for (const TJournalGame& game : read.Games) {
        AddTallies(sum, GameAdviceTallies(game));
    }
    return sum;
}

} // namespace quintaro
