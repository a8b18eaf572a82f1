// SPDX-License-Identifier: MIT
// The paste dialog, "Вставка результатов": the list in an editable box and its verdict.
#pragma once

#include "game/result_list.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;

namespace quintaro::ui {

// "Вставка результатов": a list of results in an editable box, read again at
// every change, with a preview of what OK enters and every problem that keeps
// OK disabled. It takes a bounded head of the text it is given. It enters nothing itself: its owner
// enters Verdict(), the engine's judgement of the list, once it is accepted.
class TPasteDialog : public QDialog {
    Q_OBJECT

public:
    TPasteDialog(QWidget* owner, const QString& text, const TGameResults& game, bool newestFirst);

    // What OK enters, judged against the game the dialog was opened on.
    const TPasteVerdict& Verdict() const { return FVerdict; }
    // In the order they are to be entered.
    const std::vector<int>& Numbers() const { return FVerdict.List().Numbers; }
    bool NewestFirst() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls(const QString& text, bool newestFirst);
    void BuildMessages();
    void Review();
    void TakeFocus();

    QWidget* FOwner;
    TGameResults FGame; // as it was when the dialog opened
    TPasteVerdict FVerdict;
    QPlainTextEdit* FText = nullptr;
    QCheckBox* FNewestFirst = nullptr;
    QLabel* FLeftOut = nullptr; // how much of a huge clipboard was left out
    QLabel* FPreview = nullptr;
    QLabel* FReason = nullptr; // why OK is disabled
    QLabel* FProblems = nullptr;
    QWidget* FProblemArea = nullptr; // scrolls the problems when they are many
    QCheckBox* FNewGame = nullptr;
    QDialogButtonBox* FButtons = nullptr;
};

} // namespace quintaro::ui
