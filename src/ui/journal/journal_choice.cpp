// SPDX-License-Identifier: MIT
// The program's own ways of asking for a file to save a game to, and of remembering the journal.
#include "ui/journal/journal_choice.h"

#include <QFileDialog>

namespace quintaro::ui {

QString DefaultTableName() {
    return QString::fromUtf8("Стол 1");
}

TSaveChooser SaveDialogChooser() {
    return [](QWidget* owner) {
        return QFileDialog::getSaveFileName(
            owner, QString::fromUtf8("Сохранить игру"), QString(),
            QString::fromUtf8("Журнал CSV (*.csv);;Список результатов (*.txt)"));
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
