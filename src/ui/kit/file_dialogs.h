// SPDX-License-Identifier: MIT
// The one way the windows ask for a file: the desktop's own dialog where it has one, else the
// toolkit's, opened wide enough that its columns show their texts whole.
#pragma once

#include <QString>

class QWidget;

namespace quintaro::ui {

struct TFileQuestion {
    QString Title{};
    QString Filter{};  // "Списки результатов (*.txt);;Все файлы (*)"
    QString Start{};   // a folder, or a file to offer; empty for the working folder
    bool Save = false; // a file to write rather than one to read
    bool AskToReplace = true; // a file to save that exists is first asked about
};

// The file chosen, or an empty text when the player cancels.
QString AskForFile(QWidget* owner, const TFileQuestion& question);

} // namespace quintaro::ui
