// SPDX-License-Identifier: MIT
// The advice over a whole journal: its games replayed through the game's own record.
#include "journal/journal_score.h"

#include "game/spin_game.h"

namespace quintaro {

namespace {

// No figure passes it, so nothing is advised and nothing judged after such a result.
constexpr int kNoAdviceThreshold = 100;

} // namespace

TBetTallies JournalAdviceTallies(const TJournalRead& read) {
    TSpinGame game;
    bool first = true;
    for (const TJournalGame& played : read.Games) {
        if (!first) {
            game.Reset();
        }
        first = false;
        for (const TJournalSpin& spin : played.Spins) {
            game.RecordSpin(spin.Number,
                            spin.Threshold == kHeldThreshold ? kNoAdviceThreshold : spin.Threshold);
        }
    }
    return game.AdviceScore().SinceStart();
}

} // namespace quintaro
