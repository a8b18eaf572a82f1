// SPDX-License-Identifier: MIT
// "Вести журнал": the journal's file and table, asked for in one small dialog.
#include "ui/journal/journal_dialog.h"

#include "journal/journal_format.h"
#include "ui/kit/dialog_place.h"
#include "ui/kit/file_dialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace quintaro::ui {

namespace {

// Turns a UTF-8 literal into a QString; the dialog's words are Cyrillic, so they must be read as
// UTF-8 rather than Latin-1.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A line edit owned by the parent, holding the given text, with an object name and the name a
// screen reader speaks.
QLineEdit* NamedEdit(QWidget* parent, const char* name, const char* spoken, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(Text(spoken));
    return edit;
}

} // namespace

// The path field is made before its row, and the Ok button is kept in FOk, because UpdateOk,
// called last, reads both; with an empty suggested path Ok starts disabled.
TJournalDialog::TJournalDialog(QWidget* owner, const TJournalChoice& suggested) : QDialog(owner) {
    setObjectName(QStringLiteral("JournalDialog"));
    setWindowTitle(Text("Вести журнал"));
    auto* form = new QFormLayout(this);
    auto* note = new QLabel(Text("Каждый результат, сброс, отмена и повтор будут дописываться в "
                                 "этот файл. Существующий журнал продолжается, не "
                                 "перезаписываясь."),
                            this);
    note->setWordWrap(true);
    form->addRow(note);
    FPath = NamedEdit(this, "JournalPathEdit", "Файл журнала", suggested.Path);
    auto* browse = new QPushButton(Text("&Обзор…"), this);
    browse->setObjectName(QStringLiteral("JournalBrowseButton"));
    browse->setAccessibleDescription(Text("Выбрать файл журнала, новый или существующий"));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(FPath, 1);
    pathRow->addWidget(browse);
    form->addRow(Text("&Файл:"), pathRow);
    // An empty suggested table is shown as the default name; the length limit set next also cuts a
    // longer suggestion to kLongestTableName characters.
    FTable = NamedEdit(this, "JournalTableEdit", "Название стола",
                       suggested.Table.isEmpty() ? DefaultTableName() : suggested.Table);
    FTable->setMaxLength(static_cast<int>(kLongestTableName));
    form->addRow(Text("&Стол:"), FTable);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    FOk = buttons->button(QDialogButtonBox::Ok);
    FOk->setText(Text("Вести журнал"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Text("Отмена"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, &TJournalDialog::Browse);
    // Only the path decides whether Ok can be pressed; a blank table is filled in by Choice.
    connect(FPath, &QLineEdit::textChanged, this, &TJournalDialog::UpdateOk);
    // The text given in the constructor was set before this connection, so no textChanged reached
    // UpdateOk, and the first state is set by hand.
    UpdateOk();
}

// Both fields are trimmed; a table left blank or holding only spaces comes back as the default
// name, so "  " gives "Стол 1".
TJournalChoice TJournalDialog::Choice() const {
    const QString table = FTable->text().trimmed();
    return {FPath->text().trimmed(), table.isEmpty() ? DefaultTableName() : table};
}

// A file that exists is continued, so the desktop's dialog must not ask to replace it.
void TJournalDialog::Browse() {
    // An empty field starts the file dialog in the user's documents folder, otherwise at the path
    // typed so far.
    const QString start = FPath->text().isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                              : FPath->text();
    const QString path = AskForFile(this, {.Title = Text("Файл журнала"),
                                           .Filter = Text("Журналы CSV (*.csv);;Все файлы (*)"),
                                           .Start = start,
                                           .Save = true,
                                           .AskToReplace = false});
    // A cancelled dialog gives an empty path, and the field keeps what it had.
    if (!path.isEmpty()) {
        FPath->setText(path);
    }
}

// The dialog lives on the stack for one exec, placed before it is shown; Cancel, Esc or closing
// the window gives nothing, Ok gives the trimmed choice.
TJournalChooser JournalDialogChooser() {
    return [](QWidget* owner, const TJournalChoice& suggested) -> std::optional<TJournalChoice> {
        TJournalDialog dialog(owner, suggested);
        PlaceDialog(dialog);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return dialog.Choice();
    };
}

// A path of spaces only counts as empty, matching the trimming in Choice.
void TJournalDialog::UpdateOk() {
    FOk->setEnabled(!FPath->text().trimmed().isEmpty());
}

} // namespace quintaro::ui
