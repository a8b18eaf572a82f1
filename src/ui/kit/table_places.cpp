// SPDX-License-Identifier: MIT
// The children of a table or list view by their index, counted from the view at each question.
#include "ui/kit/table_places.h"

#include <QAbstractItemModel>
#include <QTableView>

namespace quintaro::ui {

namespace {

// Counts the model's rows or columns under the view's root. A view without a model counts 0, so a
// table then has one child, the corner, and a list has none.
int ModelCount(const QAbstractItemView& view, Qt::Orientation orientation) {
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) {
        return 0;
    }
    return orientation == Qt::Vertical ? model->rowCount(view.rootIndex())
                                       : model->columnCount(view.rootIndex());
}

} // namespace

// A table view always has both headers, shown or not, and the toolkit counts them either way.
TTablePlaces::TTablePlaces(const QAbstractItemView& view)
    : FHeaders(qobject_cast<const QTableView*>(&view) != nullptr),
      FRows(ModelCount(view, Qt::Vertical)), FColumns(ModelCount(view, Qt::Horizontal)) {}

int TTablePlaces::Count() const {
    // Each row and column gains one place for its header: 3 rows and 2 columns give (3+1)*(2+1) =
    // 12 children in a table and 6 in a list.
    const int extra = FHeaders ? 1 : 0;
    return (FRows + extra) * (FColumns + extra);
}

bool TTablePlaces::HasCell(int row, int column) const {
    return row >= 0 && row < FRows && column >= 0 && column < FColumns;
}

std::optional<TTablePlace> TTablePlaces::At(int index) const {
    if (index < 0 || index >= Count()) {
        return std::nullopt;
    }
    // Here Count is above zero, so FColumns is too and the division is defined.
    if (!FHeaders) {
        return TTablePlace{TPlaceKind::Cell, index / FColumns, index % FColumns};
    }
    // Each grid position is shifted back by one, so header places come out as -1. With 2 columns,
    // index 4 gives row 0 and column 0, a cell. Index 3 gives column -1, the row header of row 0.
    // Index 1 gives row -1, column header 0.
    const int row = index / (FColumns + 1) - 1;
    const int column = index % (FColumns + 1) - 1;
    if (row < 0) {
        return TTablePlace{column < 0 ? TPlaceKind::Corner : TPlaceKind::ColumnHeader, -1, column};
    }
    return TTablePlace{column < 0 ? TPlaceKind::RowHeader : TPlaceKind::Cell, row, column};
}

int TTablePlaces::IndexOf(const TTablePlace& place) const {
    const bool inside = [&] {
        switch (place.Kind) {
        case TPlaceKind::Corner:
            return FHeaders;
        case TPlaceKind::ColumnHeader:
            return FHeaders && place.Column >= 0 && place.Column < FColumns;
        case TPlaceKind::RowHeader:
            return FHeaders && place.Row >= 0 && place.Row < FRows;
        case TPlaceKind::Cell:
            return HasCell(place.Row, place.Column);
        }
        // Reached only by a Kind outside the enum's four values.
        return false;
    }();
    if (!inside) {
        return -1;
    }
    const int extra = FHeaders ? 1 : 0;
    // Inverse of At: a header's -1 plus extra lands on 0, so with 2 columns cell (0,0) gives
    // 1*3+0+1 = 4.
    return (place.Row + extra) * (FColumns + extra) + place.Column + extra;
}

QModelIndex TTablePlaces::CellIndex(const QAbstractItemView& view, int row, int column) const {
    // HasCell uses the counts taken at construction; it holds only where a model then had rows and
    // columns.
    return HasCell(row, column) ? view.model()->index(row, column, view.rootIndex())
                                : QModelIndex();
}

} // namespace quintaro::ui
