// SPDX-License-Identifier: MIT
// A table or list view as a screen reader is told of it, in place of the toolkit's (Qt 6.4), which
// hands out cells for rows and columns outside the view, keeps cells it made before the view was
// emptied, and leaves the header cells it makes to each asker to delete.
#pragma once

#include "ui/kit/table_places.h"

#include <QAccessibleObject>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>

#include <map>
#include <memory>
#include <tuple>

class QAbstractItemModel;
class QAbstractItemView;

namespace quintaro::ui {

// Every question is checked against the view as it stands when it is asked: a child, cell or
// header outside the view is none (a cell outside it an absent cell, see TAccessibleCell). The
// cells and headers it hands out are its own, kept by id and made again when the view no longer
// has what they stood for, and deleted with it.
class TAccessibleItemView : public QAccessibleObject, public QAccessibleTableInterface {
public:
    explicit TAccessibleItemView(QAbstractItemView* view);
    ~TAccessibleItemView() override;
    TAccessibleItemView(const TAccessibleItemView&) = delete;
    TAccessibleItemView& operator=(const TAccessibleItemView&) = delete;

    bool isValid() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int rowCount() const override;
    int columnCount() const override;
    QString rowDescription(int row) const override;
    QString columnDescription(int column) const override;
    int selectedCellCount() const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    // What a handed-out interface stands for: a place's kind, row and column.
    using TSlot = std::tuple<TPlaceKind, int, int>;
    // The model and its size under the view's root as last seen: any other drops every interface.
    struct TShape {
        const QAbstractItemModel* Model = nullptr;
        QPersistentModelIndex Root;
        int Rows = -1;
        int Columns = -1;
    };

    QAbstractItemView* View() const;
    TTablePlaces Places() const;
    QAccessibleInterface* Child(const TTablePlace& place) const;
    QAccessibleInterface* Cell(const QModelIndex& index) const;
    QAccessibleInterface* Kept(const TSlot& slot) const;
    // Registers what was made with the toolkit's cache, which owns it from then on.
    QAccessibleInterface* Keep(const TSlot& slot, QAccessibleInterface* made) const;
    void DropReshaped() const;
    void DropAll() const;
    QModelIndexList SelectedInside(const QModelIndexList& indexes) const;
    bool Select(int row, int column, QItemSelectionModel::SelectionFlags flags) const;
    QAccessible::Role CellRole() const;

    mutable std::map<TSlot, QAccessible::Id> FKept;
    mutable TShape FShape;
};

} // namespace quintaro::ui
