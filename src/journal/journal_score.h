// SPDX-License-Identifier: MIT
// The advice over a whole journal, judged as the game judges its own.
#pragma once

#include "game/advice_score.h"
#include "journal/journal_reader.h"

namespace quintaro {

// Every game of the journal played again at the thresholds it was entered at, each as a new game
// starts: the same bets, won and lost, as the game's own scorecard counts over the run. A result
// the journal found already in the game has no threshold known: no advice on it is judged.
TBetTallies JournalAdviceTallies(const TJournalRead& read);

// One game's bets: each game is judged on its own, the advice on its last result never judged.
TBetTallies GameAdviceTallies(const TJournalGame& game);
void AddTallies(TBetTallies& sum, const TBetTallies& more);

} // namespace quintaro
