// SPDX-License-Identifier: MIT
// What the main window is given from outside: the website, the opener and the error reporter.
#pragma once

#include "game/game_history.h"
#include "ui/desktop/links.h"
#include "ui/journal/journal_choice.h"

#include <QString>

#include <cstddef>
#include <functional>

class QWidget;

namespace quintaro::ui {

// Shows an error to the user, owned by the window. Replaceable, so tests read
// the message instead of blocking on a modal box.
using TErrorReporter = std::function<void(QWidget* owner, const QString& message)>;

// What the window takes from outside: the folder that holds the banner file
// and the banner link file, the website address, the two ways out to the
// desktop, and how many steps undo keeps; and the ways of asking for a journal
// or a file to save a game to and of remembering the journal (without them
// the program asks nothing and remembers nothing).
struct TFormOptions {
    QString ProgramFolder;
    QString Website;
    TLinkOpener OpenLink;
    TErrorReporter ReportError;
    std::size_t UndoLimit = TGameHistory::kDefaultLimit;
    TJournalChooser ChooseJournal{};
    TSaveChooser ChooseSaveFile{};
    TSettingsMaker Settings{};
};

// The website address the program was built with, without a trailing slash.
QString BuiltWebsite();

// An error box with the window's title, as the desktop shows any error.
TErrorReporter MessageBoxReporter();

// The running program's options: the executable's folder, the built website,
// the desktop's opener and the error box. Needs the application object.
TFormOptions ProgramFormOptions();

} // namespace quintaro::ui
