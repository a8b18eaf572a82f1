// SPDX-License-Identifier: MIT
// An owner's way of placing its dialogs, kept as a child object of the owner, so that a dialog
// made far from the owner's code (the journal's) finds it by its parent alone.
#include "ui/kit/dialog_place.h"

#include <QWidget>

#include <utility>

namespace quintaro::ui {

namespace {

class TDialogPlace : public QObject {
public:
    TDialogPlace(QWidget& owner, std::function<void(QWidget&)> place)
        : QObject(&owner), FPlace(std::move(place)) {
        setObjectName(QString::fromLatin1(kName));
    }

    // Found by its name: without a meta-object of its own, a search by type would find any child.
    static constexpr char kName[] = "DialogPlace";

    static const TDialogPlace* Of(const QObject& owner) {
        return dynamic_cast<const TDialogPlace*>(
            owner.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly));
    }

    void Place(QWidget& dialog) const { FPlace(dialog); }

private:
    const std::function<void(QWidget&)> FPlace;
};

} // namespace

void SetDialogPlace(QWidget& owner, std::function<void(QWidget& dialog)> place) {
    delete TDialogPlace::Of(owner);
    new TDialogPlace(owner, std::move(place)); // owned by owner
}

void PlaceDialog(QWidget& dialog) {
    // Its style and fonts first: a dialog not yet shown is measured without them, and the Windows
    // style's least sizes are larger.
    dialog.ensurePolished();
    dialog.adjustSize();
    for (const QWidget* owner = dialog.parentWidget(); owner != nullptr;
         owner = owner->parentWidget()) {
        if (const TDialogPlace* place = TDialogPlace::Of(*owner)) {
            place->Place(dialog);
            return;
        }
    }
}

} // namespace quintaro::ui
