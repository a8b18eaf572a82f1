// SPDX-License-Identifier: MIT
// What the player chooses to keep a journal in, and the replaceable ways of asking and remembering.
#pragma once

#include <QSettings>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace quintaro::ui {

// The journal's file and the table its lines name.
struct TJournalChoice {
    QString Path;
    QString Table;

    bool operator==(const TJournalChoice&) const = default;
};

// Asks the player for a journal, the last one offered; nothing when they cancel. Replaceable, so
// that tests answer without a dialog.
using TJournalChooser =
    std::function<std::optional<TJournalChoice>(QWidget* owner, const TJournalChoice& suggested)>;
// Asks for the file a game is saved to; empty when cancelled.
using TSaveChooser = std::function<QString(QWidget* owner)>;
// The store the journal's choice is remembered in; made only when the player turns a journal on,
// or at start-up to read what was remembered. Nothing when the program remembers nothing.
using TSettingsMaker = std::function<std::unique_ptr<QSettings>()>;

// The program's own: the desktop's save dialog and the user's settings (the journal's own dialog
// is JournalDialogChooser, beside it).
TSaveChooser SaveDialogChooser();
TSettingsMaker ProgramSettings();

// What a new journal is suggested as: a table named "Стол 1".
QString DefaultTableName();

} // namespace quintaro::ui
