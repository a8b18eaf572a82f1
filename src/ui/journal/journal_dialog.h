// SPDX-License-Identifier: MIT
// "Вести журнал": the dialog that asks for the journal's file, new or to continue, and the table.
#pragma once

#include "ui/journal/journal_choice.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace quintaro::ui {

class TJournalDialog : public QDialog {
    Q_OBJECT

public:
    TJournalDialog(QWidget* owner, const TJournalChoice& suggested);

    TJournalChoice Choice() const;

private:
    void Browse();
    void UpdateOk();

    QLineEdit* FPath = nullptr;
    QLineEdit* FTable = nullptr;
    QPushButton* FOk = nullptr;
};

// Asks with the dialog, modal to its owner.
TJournalChooser JournalDialogChooser();

} // namespace quintaro::ui
