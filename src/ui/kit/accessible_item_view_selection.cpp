// SPDX-License-Identifier: MIT
// A table or list view's selection as a screen reader reads and changes it: only cells inside the
// view, and changes only where the view lets its user make them.
#include "ui/kit/accessible_item_view.h"

#include <QAbstractItemView>

namespace quintaro::ui {

// Keeps only indexes of the view's own model, directly under its root and inside its current rows
// and columns, so a reader hears of no selected cell it could not reach.
QModelIndexList TAccessibleItemView::SelectedInside(const QModelIndexList& indexes) const {
    const QAbstractItemView* view = View();
    QModelIndexList inside;
    if (view == nullptr) {
        return inside;
    }
    const TTablePlaces places = Places();
    for (const QModelIndex& index : indexes) {
        if (index.model() == view->model() && index.parent() == view->rootIndex() &&
            places.HasCell(index.row(), index.column())) {
            inside << index;
        }
    }
    return inside;
}

namespace {

// None for a destroyed view or one with no selection model; every query below then answers empty,
// zero or false.
const QItemSelectionModel* Selection(const QAbstractItemView* view) {
    return view == nullptr ? nullptr : view->selectionModel();
}

QList<int> Sections(const QModelIndexList& indexes, Qt::Orientation orientation) {
    QList<int> sections;
    for (const QModelIndex& index : indexes) {
        // Rows for Vertical, columns otherwise: indexes (2,0) and (5,0) give [2, 5] as rows.
        sections << (orientation == Qt::Vertical ? index.row() : index.column());
    }
    return sections;
}

} // namespace

QList<QAccessibleInterface*> TAccessibleItemView::selectedCells() const {
    const QItemSelectionModel* selection = Selection(View());
    QList<QAccessibleInterface*> cells;
    if (selection == nullptr) {
        return cells;
    }
    // Cell is asked for each filtered index and adds nothing where it makes no cell.
    for (const QModelIndex& index : SelectedInside(selection->selectedIndexes())) {
        if (QAccessibleInterface* cell = Cell(index)) {
            cells << cell;
        }
    }
    return cells;
}

int TAccessibleItemView::selectedCellCount() const {
    const QItemSelectionModel* selection = Selection(View());
    // Counts the same filtered indexes selectedCells walks, without making any cell.
    return selection == nullptr
               ? 0
               : static_cast<int>(SelectedInside(selection->selectedIndexes()).size());
}

QList<int> TAccessibleItemView::selectedRows() const {
    const QItemSelectionModel* selection = Selection(View());
    // The selection model gives one column-0 index for each wholly selected row; filtering then
    // drops rows the view no longer has.
    return selection == nullptr ? QList<int>()
                                : Sections(SelectedInside(selection->selectedRows()), Qt::Vertical);
}

QList<int> TAccessibleItemView::selectedColumns() const {
    const QItemSelectionModel* selection = Selection(View());
    return selection == nullptr
               ? QList<int>()
               : Sections(SelectedInside(selection->selectedColumns()), Qt::Horizontal);
}

int TAccessibleItemView::selectedRowCount() const {
    // Built from the list itself, so the count always matches the rows reported.
    return static_cast<int>(selectedRows().size());
}

int TAccessibleItemView::selectedColumnCount() const {
    return static_cast<int>(selectedColumns().size());
}

bool TAccessibleItemView::isRowSelected(int row) const {
    const QItemSelectionModel* selection = Selection(View());
    // The row is checked through its cell in column 0, so a row outside the view, or any row of a
    // view with no columns, reads as not selected.
    return selection != nullptr && Places().HasCell(row, 0) &&
           selection->isRowSelected(row, View()->rootIndex());
}

bool TAccessibleItemView::isColumnSelected(int column) const {
    const QItemSelectionModel* selection = Selection(View());
    // The column is checked through its cell in row 0, so a view with no rows reports no column
    // selected.
    return selection != nullptr && Places().HasCell(0, column) &&
           selection->isColumnSelected(column, View()->rootIndex());
}

// A row or column the view has, selected or taken out of the selection as its user could: not in
// a view that selects nothing, nor a row where it selects whole columns or a column where rows.
bool TAccessibleItemView::Select(int row, int column,
                                 QItemSelectionModel::SelectionFlags flags) const {
    QAbstractItemView* view = View();
    // A missing selection model, NoSelection mode, or a row or column the view lacks refuses
    // before anything changes.
    if (view == nullptr || view->selectionModel() == nullptr ||
        view->selectionMode() == QAbstractItemView::NoSelection || !Places().HasCell(row, column)) {
        return false;
    }
    // A row request is refused where the view selects whole columns, and a column request where it
    // selects whole rows: selectRow(3) in a SelectColumns view returns false.
    const auto refused = flags.testFlag(QItemSelectionModel::Rows)
                             ? QAbstractItemView::SelectColumns
                             : QAbstractItemView::SelectRows;
    if (view->selectionBehavior() == refused) {
        return false;
    }
    // In single selection a reader's select replaces the current one, as a click would, rather
    // than adding a second; a deselect never clears.
    if (flags.testFlag(QItemSelectionModel::Select) &&
        view->selectionMode() == QAbstractItemView::SingleSelection) {
        flags |= QItemSelectionModel::Clear;
    }
    // One cell at column 0 or row 0 is widened to its whole row or column by the Rows or Columns
    // flag.
    view->selectionModel()->select(Places().CellIndex(*view, row, column), flags);
    // True says the request reached the selection model, not that the selection changed.
    return true;
}

// Row 0 and column 0 stand for the whole line, and Select checks that this cell exists.
bool TAccessibleItemView::selectRow(int row) {
    return Select(row, 0, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

bool TAccessibleItemView::selectColumn(int column) {
    return Select(0, column, QItemSelectionModel::Select | QItemSelectionModel::Columns);
}

bool TAccessibleItemView::unselectRow(int row) {
    return Select(row, 0, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

bool TAccessibleItemView::unselectColumn(int column) {
    return Select(0, column, QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
}

} // namespace quintaro::ui
