// SPDX-License-Identifier: MIT
// A game saved by the player in the journal's format.
#include "journal/journal_saved_game.h"

#include "game/spin_game.h"
#include "journal/journal_format.h"

namespace quintaro {

std::string SavedGameJournal(const TSpinGame& game, const std::string& table,
                             const std::string& time) {
    std::string text = JournalHeaderRow();
    text += FormatJournalLine({time, table, TJournalEvent::Start, -1, -1, 1, {}});
    for (const std::uint8_t number : game.Results().All()) {
        text += FormatJournalLine({time, table, TJournalEvent::Held, number, -1, 1, {}});
    }
    return text;
}

} // namespace quintaro
