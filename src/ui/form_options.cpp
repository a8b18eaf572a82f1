// SPDX-License-Identifier: MIT
// What the main window is given from outside: the website, the opener and the error reporter.
#include "ui/form_options.h"

#include "ui/journal/journal_dialog.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

namespace quintaro::ui {

QString BuiltWebsite() {
    return QStringLiteral(QUINTARO_WEBSITE);
}

TErrorReporter MessageBoxReporter() {
    return [](QWidget* owner, const QString& message) {
        const QString title = owner != nullptr ? owner->windowTitle() : QString();
        QMessageBox::critical(owner, title, message);
    };
}

TFormOptions ProgramFormOptions() {
    TFormOptions options{QCoreApplication::applicationDirPath(), BuiltWebsite(), DesktopOpener(),
                         MessageBoxReporter()};
    options.ChooseJournal = JournalDialogChooser();
    options.ChooseSaveFile = SaveDialogChooser();
    options.Settings = ProgramSettings();
    return options;
}

} // namespace quintaro::ui
