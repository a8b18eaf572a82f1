// SPDX-License-Identifier: MIT
// The file dialog of every window. The toolkit's own dialog (where the desktop offers none)
// opens at a fixed width that cuts its dates and types to "17.12.2…6"; its columns are fitted to
// what the folder holds each time one is read, and the dialog grows for them where the screen
// has room.
#include "ui/kit/file_dialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace quintaro::ui {

namespace {

// The room the file names keep at least, in the font's average characters.
constexpr int kNameCharacters = 24;

int ContentWidth(QTreeView& view, int column) {
    const QAbstractItemView& items = view;
    return std::max(items.sizeHintForColumn(column), view.header()->sectionSizeHint(column));
}

// The detail view's columns after the name at their contents' widths; the name keeps the rest.
void FitColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr || view->model() == nullptr) {
        return; // the desktop's own dialog, or a list view
    }
    QHeaderView& header = *view->header();
    int others = 0;
    for (int column = 1; column < header.count(); ++column) {
        const int width = ContentWidth(*view, column);
        header.resizeSection(column, width);
        others += width;
    }
    const int nameRoom = view->fontMetrics().averageCharWidth() * kNameCharacters;
    const int missing = others + nameRoom - view->viewport()->width();
    const QRect screen = dialog.screen()->availableGeometry();
    if (missing > 0) {
        dialog.resize(std::min(dialog.width() + missing, screen.width()), dialog.height());
    }
    header.resizeSection(0, std::max(nameRoom, view->viewport()->width() - others));
}

} // namespace

QString AskForFile(QWidget* owner, const TFileQuestion& question) {
    QFileDialog dialog(owner, question.Title, question.Start, question.Filter);
    dialog.setAcceptMode(question.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(question.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !question.AskToReplace);
    // The toolkit's dialog makes its widgets and its folder model when it is shown, so they are
    // looked for once it runs; the desktop's own dialog has neither.
    QMetaObject::invokeMethod(
        &dialog,
        [&dialog] {
            if (auto* folders = dialog.findChild<QFileSystemModel*>()) {
                QObject::connect(folders, &QFileSystemModel::directoryLoaded, &dialog,
                                 [&dialog] { FitColumns(dialog); });
            }
            FitColumns(dialog);
        },
        Qt::QueuedConnection);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace quintaro::ui
