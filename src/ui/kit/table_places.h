// SPDX-License-Identifier: MIT
// Where each child of a table or list view stands among the children a screen reader is told of:
// the toolkit's own order, the one its focus and selection events name a child by.
#pragma once

#include <QModelIndex>

#include <optional>

class QAbstractItemView;

namespace quintaro::ui {

enum class TPlaceKind { Corner, ColumnHeader, RowHeader, Cell };

// A child's kind and where it stands: a header's section is its Row (a row header) or its Column
// (a column header); the corner has neither.
struct TTablePlace {
    TPlaceKind Kind;
    int Row;
    int Column;
};

// A table's children: the corner, the column headers, then each row's header and its cells. A
// list's are its cells alone, row by row.
class TTablePlaces {
public:
    // The view as it stands now: its headers, and its model's rows and columns under its root.
    explicit TTablePlaces(const QAbstractItemView& view);

    bool Headers() const { return FHeaders; }
    int Rows() const { return FRows; }
    int Columns() const { return FColumns; }
    int Count() const;
    bool HasCell(int row, int column) const;
    // The child at index, or none where the view has no such child.
    std::optional<TTablePlace> At(int index) const;
    // The index of the child, or -1 where the view has none there.
    int IndexOf(const TTablePlace& place) const;
    // The model's index of a cell, invalid outside the view.
    QModelIndex CellIndex(const QAbstractItemView& view, int row, int column) const;

private:
    bool FHeaders;
    int FRows;
    int FColumns;
};

} // namespace quintaro::ui
