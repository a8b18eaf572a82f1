// SPDX-License-Identifier: MIT
// A file dialog as the player meets it, read and worked while it is up: on the toolkit's Windows
// platform the desktop's own dialog, read through Windows' interfaces and worked by the keyboard;
// elsewhere the toolkit's dialog, read and worked by its widgets.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace quintaro::test {

struct TDialogSeen {
    bool Shown = false;
    QString Title;
    QStringList Texts;   // of its labels and buttons, without the mnemonics' ampersands
    bool Closed = false; // it took the file (or was cancelled) and went
};

// Calls open, which shows a modal file dialog and returns once it has closed; while the dialog is
// up, reads it, then types path into its file name box and confirms it, or cancels it where path
// is empty. Nothing is shown where no dialog came within some seconds.
TDialogSeen WorkFileDialog(const std::function<void()>& open, const QString& path);

} // namespace quintaro::test
