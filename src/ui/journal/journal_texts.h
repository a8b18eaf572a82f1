// SPDX-License-Identifier: MIT
// The journal's words for the player: why it cannot be written, and that it is written again.
#pragma once

#include "journal/journal_writer.h"

#include <QString>

namespace quintaro::ui {

// Why the journal cannot be turned on.
QString CannotKeepJournalText(const QString& path, TJournalFault fault);
// The journal has stopped being written while the game goes on, or is written again.
QString JournalStateText(const QString& path, const TJournalState& state);
// A game that could not be saved.
QString CannotSaveText(const QString& path, const QString& reason);

} // namespace quintaro::ui
