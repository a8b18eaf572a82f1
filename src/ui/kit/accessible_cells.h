// SPDX-License-Identifier: MIT
// A table's or list's cells and headers as a screen reader is told of them, each reading the view
// as it stands whenever it is asked. The view's interface hands them out and deletes them.
#pragma once

#include "ui/kit/table_places.h"

#include <QAccessibleInterface>
#include <QPersistentModelIndex>
#include <QPointer>

#include <memory>
#include <optional>

class QAbstractItemView;
class QHeaderView;

namespace quintaro::ui {

// What a cell and a header have alike: a part of the view with no object and no children of its
// own, whose parent is the view.
class TAccessibleViewPart : public QAccessibleInterface {
public:
    explicit TAccessibleViewPart(QAbstractItemView* view) : FView(view) {}

    const QAbstractItemView* View() const { return FView; }

    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

protected:
    QPointer<QAbstractItemView> FView;
};

// A cell of the view, or, made for a row and column outside it, an absent cell: one that says
// there is nothing there (no text, not selected, at row and column -1) rather than no answer,
// since the desktop's bridge uses the cell it asks for without looking. An absent cell still names
// its column's header while the column exists, so an emptied table keeps its headers.
class TAccessibleCell : public TAccessibleViewPart,
                        public QAccessibleTableCellInterface,
                        public QAccessibleActionInterface {
public:
    TAccessibleCell(QAbstractItemView* view, const QModelIndex& index, QAccessible::Role role);
    // The absent cell of a column (-1 for a column outside the view).
    static std::unique_ptr<TAccessibleCell> Absent(QAbstractItemView* view, int column,
                                                   QAccessible::Role role);

    // Whether this is the cell at index, as the view stands now.
    bool IsAt(const QModelIndex& index) const { return FIndex.isValid() && FIndex == index; }
    // Where the cell stands now; none for an absent cell or a cell whose row has gone.
    std::optional<TTablePlace> Place() const;

    bool isValid() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override { return FRole; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    int columnExtent() const override { return Present() ? 1 : 0; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    int columnIndex() const override;
    int rowExtent() const override { return Present() ? 1 : 0; }
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int rowIndex() const override;
    bool isSelected() const override;
    QAccessibleInterface* table() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool Present() const; // a cell of the view, as opposed to an absent one
    QList<QAccessibleInterface*> Header(TPlaceKind kind, int section) const;

    QPersistentModelIndex FIndex;
    QAccessible::Role FRole;
    std::optional<int> FAbsentColumn; // only an absent cell has one
};

// A column's or a row's header, or the corner where they meet.
class TAccessibleHeader : public TAccessibleViewPart {
public:
    TAccessibleHeader(QAbstractItemView* view, const TTablePlace& place);

    bool isValid() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    const TTablePlace& Place() const { return FPlace; }

private:
    QHeaderView* HeaderView() const;
    int Section() const;

    TTablePlace FPlace;
};

} // namespace quintaro::ui
