// SPDX-License-Identifier: MIT
// Finds and installs the toolkit's Russian translation, and the few words it lacks.
#include "ui/desktop/toolkit_language.h"

#include "ui/desktop/toolkit_gaps.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace quintaro::ui {

bool InstallToolkitTranslation(QCoreApplication& application) {
    const QString name = QString::fromLatin1(kToolkitTranslation);
    const QStringList folders{
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QString::fromLatin1(kTranslationFolderName)),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
    };
    // Owned by the application, so that they live as long as every window that asks them.
    QCoreApplication::installTranslator(new TToolkitGaps(&application));
    auto* translator = new QTranslator(&application);
    for (const QString& folder : folders) {
        if (translator->load(name, folder)) {
            return QCoreApplication::installTranslator(translator);
        }
    }
    delete translator;
    return false;
}

} // namespace quintaro::ui
