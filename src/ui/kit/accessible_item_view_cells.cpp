// SPDX-License-Identifier: MIT
// The cells and headers a table or list view hands a screen reader, the ones it keeps, and its
// selection as a reader reads and changes it.
#include "ui/kit/accessible_cells.h"
#include "ui/kit/accessible_item_view.h"

#include <QAbstractItemView>

namespace quintaro::ui {

QAccessibleInterface* TAccessibleItemView::Child(const TTablePlace& place) const {
    if (place.Kind == TPlaceKind::Cell) {
        return cellAt(place.Row, place.Column);
    }
    DropReshaped();
    const TSlot slot{place.Kind, place.Row, place.Column};
    if (QAccessibleInterface* kept = Kept(slot)) {
        return kept;
    }
    return Keep(slot, std::make_unique<TAccessibleHeader>(View(), place).release());
}

// An absent cell is kept as a cell of row -1, by its column (-1 for any column outside the view).
QAccessibleInterface* TAccessibleItemView::cellAt(int row, int column) const {
    QAbstractItemView* view = View();
    if (view == nullptr) {
        return nullptr;
    }
    const TTablePlaces places = Places();
    if (places.HasCell(row, column)) {
        return Cell(places.CellIndex(*view, row, column));
    }
    DropReshaped();
    const int absentColumn = column >= 0 && column < places.Columns() ? column : -1;
    const TSlot slot{TPlaceKind::Cell, -1, absentColumn};
    if (QAccessibleInterface* kept = Kept(slot)) {
        return kept;
    }
    return Keep(slot, TAccessibleCell::Absent(view, absentColumn, CellRole()).release());
}

// The cell at a model index inside the view; none for any other index. A cell kept for its row
// and column that no longer stands there (its row gone, or another put in its place) is made anew.
QAccessibleInterface* TAccessibleItemView::Cell(const QModelIndex& index) const {
    QAbstractItemView* view = View();
    if (!index.isValid() || index.model() != view->model() || index.parent() != view->rootIndex() ||
        !Places().HasCell(index.row(), index.column())) {
        return nullptr;
    }
    DropReshaped();
    const TSlot slot{TPlaceKind::Cell, index.row(), index.column()};
    if (QAccessibleInterface* kept = Kept(slot)) {
        if (static_cast<const TAccessibleCell*>(kept)->IsAt(index)) {
            return kept;
        }
        QAccessible::deleteAccessibleInterface(FKept.at(slot));
        FKept.erase(slot);
    }
    return Keep(slot, std::make_unique<TAccessibleCell>(view, index, CellRole()).release());
}

QAccessibleInterface* TAccessibleItemView::Kept(const TSlot& slot) const {
    const auto kept = FKept.find(slot);
    if (kept == FKept.end()) {
        return nullptr;
    }
    if (QAccessibleInterface* known = QAccessible::accessibleInterface(kept->second)) {
        return known;
    }
    FKept.erase(kept); // deleted by someone else
    return nullptr;
}

QAccessibleInterface* TAccessibleItemView::Keep(const TSlot& slot,
                                                QAccessibleInterface* made) const {
    FKept[slot] = QAccessible::registerAccessibleInterface(made);
    return made;
}

// Another model, root or size, however it came about and whether or not the view told of it:
// nothing kept is trusted to stand where it stood.
void TAccessibleItemView::DropReshaped() const {
    const QAbstractItemView* view = View();
    const TTablePlaces places = Places();
    if (FShape.Model == view->model() && FShape.Root == view->rootIndex() &&
        FShape.Rows == places.Rows() && FShape.Columns == places.Columns()) {
        return;
    }
    DropAll();
    FShape = {view->model(), view->rootIndex(), places.Rows(), places.Columns()};
}

void TAccessibleItemView::DropAll() const {
    for (const auto& [slot, id] : std::exchange(FKept, {})) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

void TAccessibleItemView::modelChange(QAccessibleTableModelChangeEvent* event) {
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) {
        DropAll();
        FShape = {};
    }
}

} // namespace quintaro::ui
