// SPDX-License-Identifier: MIT
// A cell's and a header's answers, each read from the view at the moment it is asked.
#include "ui/kit/accessible_cells.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>

namespace quintaro::ui {

namespace {

// The text a reader is given for a role, where the model has one, else the text shown.
QString ReadText(const QVariant& spoken, const QVariant& shown) {
    // An invalid or empty spoken value falls back to the shown one, so a model without
    // AccessibleTextRole still names its cells.
    const QString text = spoken.toString();
    return text.isEmpty() ? shown.toString() : text;
}

// Maps the view's selection behaviour to the flags that widen a selection to the whole row or
// column; for single items it gives NoUpdate, which adds nothing to the flags doAction ORs in
// afterwards.
QItemSelectionModel::SelectionFlags SelectionShape(const QAbstractItemView& view) {
    switch (view.selectionBehavior()) {
    case QAbstractItemView::SelectRows:
        return QItemSelectionModel::Rows;
    case QAbstractItemView::SelectColumns:
        return QItemSelectionModel::Columns;
    case QAbstractItemView::SelectItems:
        break;
    }
    return QItemSelectionModel::NoUpdate;
}

} // namespace

// The view's own accessible interface, or none once the view is null.
QAccessibleInterface* TAccessibleViewPart::parent() const {
    return FView == nullptr ? nullptr : QAccessible::queryAccessibleInterface(FView);
}

TAccessibleCell::TAccessibleCell(QAbstractItemView* view, const QModelIndex& index,
                                 QAccessible::Role role)
    : TAccessibleViewPart(view), FIndex(index), FRole(role) {}

// A cell with an invalid index that knows only its column, so that its column header can still be
// reached while no row stands there.
std::unique_ptr<TAccessibleCell> TAccessibleCell::Absent(QAbstractItemView* view, int column,
                                                         QAccessible::Role role) {
    auto cell = std::make_unique<TAccessibleCell>(view, QModelIndex(), role);
    cell->FAbsentColumn = column;
    return cell;
}

// The index must be valid and belong to the view's current model; once the view is given another
// model, an old index is no longer present.
bool TAccessibleCell::Present() const {
    return FView != nullptr && FIndex.isValid() && FIndex.model() == FView->model();
}

// Only items directly under the view's root get a table place; an index nested under another item
// gets none.
std::optional<TTablePlace> TAccessibleCell::Place() const {
    if (!Present() || FIndex.parent() != FView->rootIndex()) {
        return std::nullopt;
    }
    return TTablePlace{TPlaceKind::Cell, FIndex.row(), FIndex.column()};
}

// An absent cell stays an answer while its view lives; a cell whose row has gone is no answer.
bool TAccessibleCell::isValid() const {
    return FView != nullptr && (FAbsentColumn.has_value() || Present());
}

QAccessibleInterface* TAccessibleCell::table() const {
    return parent();
}

QString TAccessibleCell::text(QAccessible::Text kind) const {
    if (!Present()) {
        return {};
    }
    switch (kind) {
    case QAccessible::Name:
        return ReadText(FIndex.data(Qt::AccessibleTextRole), FIndex.data(Qt::DisplayRole));
    case QAccessible::Description:
        return FIndex.data(Qt::AccessibleDescriptionRole).toString();
    default:
        return {};
    }
}

// The text kind is ignored; the model is written with setData's default role, and only for a
// present, editable item.
void TAccessibleCell::setText(QAccessible::Text, const QString& text) {
    if (Present() && FIndex.flags().testFlag(Qt::ItemIsEditable)) {
        FView->model()->setData(FIndex, text);
    }
}

// visualRect is in viewport coordinates and is moved by the viewport's global origin: a rect at
// (10, 20) in a viewport at (300, 200) becomes one at (310, 220), same size. A null rect, for an
// item not laid out, is returned unmoved.
QRect TAccessibleCell::rect() const {
    if (!Present()) {
        return {};
    }
    const QRect shown = FView->visualRect(FIndex);
    if (shown.isNull()) {
        return shown;
    }
    return shown.translated(FView->viewport()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State TAccessibleCell::state() const {
    QAccessible::State state;
    if (!Present()) {
        state.invisible = true;
        return state;
    }
    // The cell counts as invisible when the view is hidden or the cell's rect does not meet the
    // view's area on the screen, as when it is scrolled out.
    const QRect view(FView->mapToGlobal(QPoint(0, 0)), FView->size());
    state.invisible = !FView->isVisible() || !view.intersects(rect());
    const QItemSelectionModel* selection = FView->selectionModel();
    state.selected = selection != nullptr && selection->isSelected(FIndex);
    state.focused = selection != nullptr && selection->currentIndex() == FIndex;
    const QVariant check = FIndex.data(Qt::CheckStateRole);
    // Only Qt::Checked counts; a partly checked item is reported unchecked.
    state.checked = check.isValid() && check.toInt() == Qt::Checked;
    const Qt::ItemFlags flags = FIndex.flags();
    // Checkable needs both the user-checkable flag and a check state the model actually gives.
    state.checkable = flags.testFlag(Qt::ItemIsUserCheckable) && check.isValid();
    // A selectable item is also focusable; multi- or extended selection follows the view's
    // selection mode.
    if (flags.testFlag(Qt::ItemIsSelectable)) {
        state.selectable = true;
        state.focusable = true;
        state.multiSelectable = FView->selectionMode() == QAbstractItemView::MultiSelection;
        state.extSelectable = FView->selectionMode() == QAbstractItemView::ExtendedSelection;
    }
    return state;
}

// The cell answers as a table cell and as an action holder; every other interface type gets null.
void* TAccessibleCell::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    if (type == QAccessible::ActionInterface) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
}

// An absent cell uses the column it was made with; with neither an index nor a column, -1 gives an
// empty list.
QList<QAccessibleInterface*> TAccessibleCell::columnHeaderCells() const {
    if (Present()) {
        return Header(TPlaceKind::ColumnHeader, FIndex.column());
    }
    return Header(TPlaceKind::ColumnHeader, FAbsentColumn.value_or(-1));
}

// An absent cell has no row, so it has no row header.
QList<QAccessibleInterface*> TAccessibleCell::rowHeaderCells() const {
    return Present() ? Header(TPlaceKind::RowHeader, FIndex.row()) : QList<QAccessibleInterface*>();
}

// The header the view's own interface keeps: asked again, it is the same one.
QList<QAccessibleInterface*> TAccessibleCell::Header(TPlaceKind kind, int section) const {
    // The unused coordinate of a header's place is -1: column 2's header is (ColumnHeader, -1, 2),
    // row 3's is (RowHeader, 3, -1). Its position among the view's places is its child index on
    // the view's interface; a place not found gives an empty list.
    if (FView == nullptr || section < 0) {
        return {};
    }
    const bool column = kind == TPlaceKind::ColumnHeader;
    const int index =
        TTablePlaces(*FView).IndexOf({kind, column ? -1 : section, column ? section : -1});
    QAccessibleInterface* header = index < 0 ? nullptr : table()->child(index);
    return header == nullptr ? QList<QAccessibleInterface*>() : QList{header};
}

int TAccessibleCell::columnIndex() const {
    return Present() ? FIndex.column() : -1;
}

int TAccessibleCell::rowIndex() const {
    return Present() ? FIndex.row() : -1;
}

bool TAccessibleCell::isSelected() const {
    return Present() && FView->selectionModel() != nullptr &&
           FView->selectionModel()->isSelected(FIndex);
}

QStringList TAccessibleCell::actionNames() const {
    return Present() ? QStringList{toggleAction()} : QStringList();
}

// Selects the cell (its row or column where the view selects those), or takes it out again.
void TAccessibleCell::doAction(const QString& actionName) {
    // Nothing happens for another action name, a cell that is gone, a view without a selection
    // model, or one that does not select.
    if (actionName != toggleAction() || !Present() || FView->selectionModel() == nullptr ||
        FView->selectionMode() == QAbstractItemView::NoSelection) {
        return;
    }
    // A selected cell is deselected; in single selection the old selection is cleared first;
    // otherwise the cell is added. With SelectRows and SingleSelection an unselected cell gives
    // Rows | ClearAndSelect.
    QItemSelectionModel::SelectionFlags flags = SelectionShape(*FView);
    if (isSelected()) {
        flags |= QItemSelectionModel::Deselect;
    } else if (FView->selectionMode() == QAbstractItemView::SingleSelection) {
        flags |= QItemSelectionModel::ClearAndSelect;
    } else {
        flags |= QItemSelectionModel::Select;
    }
    FView->selectionModel()->select(FIndex, flags);
}

TAccessibleHeader::TAccessibleHeader(QAbstractItemView* view, const TTablePlace& place)
    : TAccessibleViewPart(view), FPlace(place) {}

// A header stays valid while its place is still among the view's places; removing its column or
// row makes it invalid.
bool TAccessibleHeader::isValid() const {
    return FView != nullptr && TTablePlaces(*FView).IndexOf(FPlace) >= 0;
}

// The column for a column header; the row for a row header or the corner.
int TAccessibleHeader::Section() const {
    return FPlace.Kind == TPlaceKind::ColumnHeader ? FPlace.Column : FPlace.Row;
}

// The corner has no text; a header reads its model's header data in the matching orientation.
QString TAccessibleHeader::text(QAccessible::Text kind) const {
    if (!isValid() || FPlace.Kind == TPlaceKind::Corner) {
        return {};
    }
    const Qt::Orientation orientation =
        FPlace.Kind == TPlaceKind::ColumnHeader ? Qt::Horizontal : Qt::Vertical;
    const QAbstractItemModel& model = *FView->model();
    switch (kind) {
    case QAccessible::Name:
        return ReadText(model.headerData(Section(), orientation, Qt::AccessibleTextRole),
                        model.headerData(Section(), orientation, Qt::DisplayRole));
    case QAccessible::Description:
        return model.headerData(Section(), orientation, Qt::AccessibleDescriptionRole).toString();
    default:
        return {};
    }
}

// Only a table view has the two header views here; any other view, and the corner, get none.
QHeaderView* TAccessibleHeader::HeaderView() const {
    const auto* table = qobject_cast<const QTableView*>(FView);
    if (table == nullptr || FPlace.Kind == TPlaceKind::Corner) {
        return nullptr;
    }
    return FPlace.Kind == TPlaceKind::ColumnHeader ? table->horizontalHeader()
                                                   : table->verticalHeader();
}

// The section's viewport position is added to the header's global origin along its orientation:
// origin (100, 50), position 80, size 60 and height 24 give (180, 50, 60, 24) for a column header.
QRect TAccessibleHeader::rect() const {
    const QHeaderView* header = isValid() ? HeaderView() : nullptr;
    if (header == nullptr) {
        return {};
    }
    const QPoint origin = header->mapToGlobal(QPoint(0, 0));
    const int position = header->sectionViewportPosition(Section());
    const int size = header->sectionSize(Section());
    return header->orientation() == Qt::Horizontal
               ? QRect(origin.x() + position, origin.y(), size, header->height())
               : QRect(origin.x(), origin.y() + position, header->width(), size);
}

QAccessible::Role TAccessibleHeader::role() const {
    switch (FPlace.Kind) {
    case TPlaceKind::ColumnHeader:
        return QAccessible::ColumnHeader;
    case TPlaceKind::RowHeader:
        return QAccessible::RowHeader;
    default:
        return QAccessible::Pane; // the corner, as the toolkit calls its button there
    }
}

// Invisible when there is no header view (as for the corner or a view that is not a table), when
// it is hidden, or when the place has gone; disabled only when the header view is disabled.
QAccessible::State TAccessibleHeader::state() const {
    QAccessible::State state;
    const QHeaderView* header = HeaderView();
    state.invisible = header == nullptr || !header->isVisible() || !isValid();
    state.disabled = header != nullptr && !header->isEnabled();
    return state;
}

} // namespace quintaro::ui
