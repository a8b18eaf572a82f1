// SPDX-License-Identifier: MIT
// The program's own ways of asking for a file to save a game to, and of remembering the journal.
#include "ui/journal/journal_choice.h"

#include "ui/kit/file_dialogs.h"

namespace quintaro::ui {

QString DefaultTableName() {
    return QString::fromUtf8("Стол 1");
}

TSaveChooser SaveDialogChooser() {
    return [](QWidget* owner) {
        return AskForFile(
            owner, {.Title = QString::fromUtf8("Сохранить игру"),
                    .Filter = QString::fromUtf8("Журнал CSV (*.csv);;Список результатов (*.txt)"),
                    .Save = true});
    };
}

// Made only when asked for: a program that is never told to remember writes no settings file.
TSettingsMaker ProgramSettings() {
    return [] {
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           QStringLiteral("Quintaro"), QStringLiteral("Quintaro"));
    };
}

} // namespace quintaro::ui
