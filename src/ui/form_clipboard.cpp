// SPDX-License-Identifier: MIT
// The main window's results in and out through the clipboard: the paste dialog and the copy.
#include "ui/Unit1.h"

#include "game/result_list.h"
#include "ui/board/board.h"
#include "ui/kit/dialog_place.h"
#include "ui/kit/russian_words.h"
#include "ui/paste/paste_dialog.h"
#include "ui/readout/readout_groups.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

namespace quintaro::ui {

void TForm1::PasteResults() {
    if (FPasteDialog != nullptr) {
        FPasteDialog->activateWindow();
        return;
    }
    FControls.Panel1->DropPending();
    auto* dialog = new TPasteDialog(this, QGuiApplication::clipboard()->text(), FGame.Results(),
                                    FPasteNewestFirst);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    FPasteDialog = dialog;
    connect(dialog, &QDialog::finished, this, [this, dialog](int outcome) {
        FPasteDialog = nullptr; // closed, though deleted only later: a new paste opens anew
        FPasteNewestFirst = dialog->NewestFirst();
        if (outcome == QDialog::Accepted) {
            EnterPaste(dialog->Verdict());
        }
    });
    // Modal to this window without a loop of its own: the game goes on once
    // the dialog has closed.
    PlaceDialog(*dialog);
    dialog->open();
}

void TForm1::EnterResults(std::span<const int> numbers, bool newGame) {
    EnterPaste(JudgeList(numbers, FGame.Results(), newGame));
}

// A verdict that cannot enter, or one judged for a game that has changed since, is a step
// refused: the game is as it was.
void TForm1::EnterPaste(const TPasteVerdict& verdict) {
    TakeStep([this, &verdict] {
        return FHistory.EnterPaste(FGame, verdict, FControls.Readout->Threshold());
    });
}

// An empty game leaves the clipboard alone: there is nothing to take away. A copy shows nowhere
// else, so the board says it was made, and how much.
void TForm1::CopyResults() {
    const TGameResults& results = FGame.Results();
    if (results.Empty()) {
        QApplication::beep();
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(ResultListText(results)));
    FControls.Panel1->ShowNote(QStringLiteral("Скопировано: ") +
                               CountOf(results.Size(), TNoun::Result));
}

} // namespace quintaro::ui
