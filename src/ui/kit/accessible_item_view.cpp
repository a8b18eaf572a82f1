// SPDX-License-Identifier: MIT
// A table or list view's answers to a screen reader, each checked against the view as it stands.
#include "ui/kit/accessible_item_view.h"

#include "ui/kit/accessible_cells.h"

#include <QAbstractItemView>
#include <QListView>
#include <QTableView>

namespace quintaro::ui {

namespace {

// A combo box's list stands in a popup of the toolkit's own: to a reader it is the combo box's.
QObject* ReaderParent(const QWidget& view) {
    // A view with no parent has no reader parent, and parent() then gives the reader none.
    QObject* parent = view.parent();
    // Matched by class name rather than by a cast, since the container's class is the toolkit's
    // private one and cannot be named in a qobject_cast.
    if (parent != nullptr &&
        qstrcmp(parent->metaObject()->className(), "QComboBoxPrivateContainer") == 0) {
        return parent->parent();
    }
    return parent;
}

} // namespace

// FShape starts with no model and sizes of -1, so the first cell or header asked for finds nothing
// kept and records the view's shape.
TAccessibleItemView::TAccessibleItemView(QAbstractItemView* view) : QAccessibleObject(view) {}

TAccessibleItemView::~TAccessibleItemView() {
    // Every cell and header handed out is deleted with the view's interface.
    DropAll();
}

// Null once the view is being destroyed past its own class, when it can answer nothing.
QAbstractItemView* TAccessibleItemView::View() const {
    // Places, Cell and DropReshaped use this unchecked, so each public method tests it before
    // reaching them.
    return qobject_cast<QAbstractItemView*>(object());
}

TTablePlaces TAccessibleItemView::Places() const {
    // A fresh TTablePlaces each call, so counts and places follow the view at that moment and no
    // layout is cached here.
    return TTablePlaces(*View());
}

bool TAccessibleItemView::isValid() const {
    return QAccessibleObject::isValid() && View() != nullptr;
}

QAccessible::Role TAccessibleItemView::role() const {
    // A QListView, or anything derived from one, reads as a list; every other item view reads as a
    // table.
    return qobject_cast<const QListView*>(View()) != nullptr ? QAccessible::List
                                                             : QAccessible::Table;
}

// Matches role(), so each cell made here carries its view's kind: a list item in a list, a cell in
// a table.
QAccessible::Role TAccessibleItemView::CellRole() const {
    return qobject_cast<const QListView*>(View()) != nullptr ? QAccessible::ListItem
                                                             : QAccessible::Cell;
}

QAccessible::State TAccessibleItemView::state() const {
    // A default State has every flag off; with no view only invalid is set.
    QAccessible::State state;
    const QAbstractItemView* view = View();
    if (view == nullptr) {
        state.invalid = true;
        return state;
    }
    state.invisible = !view->isVisible();
    state.focusable = view->focusPolicy() != Qt::NoFocus;
    state.focused = view->hasFocus();
    state.disabled = !view->isEnabled();
    return state;
}

QString TAccessibleItemView::text(QAccessible::Text kind) const {
    const QAbstractItemView* view = View();
    if (view == nullptr) {
        return {};
    }
    // Any kind other than Description, Name included, answers with the accessible name.
    return kind == QAccessible::Description ? view->accessibleDescription()
                                            : view->accessibleName();
}

QRect TAccessibleItemView::rect() const {
    const QAbstractItemView* view = View();
    // A hidden view reports an empty rectangle rather than where it would stand.
    if (view == nullptr || !view->isVisible()) {
        return {};
    }
    return {view->mapToGlobal(QPoint(0, 0)), view->size()};
}

QAccessibleInterface* TAccessibleItemView::parent() const {
    const QAbstractItemView* view = View();
    QObject* parent = view == nullptr ? nullptr : ReaderParent(*view);
    // The toolkit's interface for the reader parent, found in its cache or made there.
    return parent == nullptr ? nullptr : QAccessible::queryAccessibleInterface(parent);
}

void* TAccessibleItemView::interface_cast(QAccessible::InterfaceType type) {
    // Only the table interface is offered; any other kind asked for gets none.
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
}

int TAccessibleItemView::childCount() const {
    // Counts every place, headers among them as well as cells, in the order child() and
    // indexOfChild() use.
    return View() == nullptr ? 0 : Places().Count();
}

QAccessibleInterface* TAccessibleItemView::child(int index) const {
    if (View() == nullptr) {
        return nullptr;
    }
    // An index out of range gives no place and so no child.
    const std::optional<TTablePlace> place = Places().At(index);
    return place ? Child(*place) : nullptr;
}

int TAccessibleItemView::indexOfChild(const QAccessibleInterface* child) const {
    const QAbstractItemView* view = View();
    if (view == nullptr || child == nullptr) {
        return -1;
    }
    // Only cells and headers of this same view are its children; any interface of another view, or
    // one of the toolkit's, is not.
    if (const auto* cell = dynamic_cast<const TAccessibleCell*>(child);
        cell != nullptr && cell->View() == view) {
        // A kept cell whose row has gone has no place and so answers -1.
        const std::optional<TTablePlace> place = cell->Place();
        return place ? Places().IndexOf(*place) : -1;
    }
    if (const auto* header = dynamic_cast<const TAccessibleHeader*>(child);
        header != nullptr && header->View() == view) {
        // The header's place is looked up in the current places, not trusted from when it was
        // made.
        return Places().IndexOf(header->Place());
    }
    return -1;
}

QAccessibleInterface* TAccessibleItemView::childAt(int x, int y) const {
    const QAbstractItemView* view = View();
    if (view == nullptr) {
        return nullptr;
    }
    // indexAt works in viewport coordinates, so the screen point is mapped there; a point on no
    // item gives an invalid index, which Cell turns into none.
    return Cell(view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y))));
}

// The current cell, only while the view has one inside it.
QAccessibleInterface* TAccessibleItemView::focusChild() const {
    const QAbstractItemView* view = View();
    return view == nullptr ? nullptr : Cell(view->currentIndex());
}

int TAccessibleItemView::rowCount() const {
    return View() == nullptr ? 0 : Places().Rows();
}

int TAccessibleItemView::columnCount() const {
    return View() == nullptr ? 0 : Places().Columns();
}

QString TAccessibleItemView::rowDescription(int row) const {
    // A row outside the current count answers empty before the model is asked.
    if (View() == nullptr || row < 0 || row >= Places().Rows()) {
        return {};
    }
    return View()->model()->headerData(row, Qt::Vertical).toString();
}

QString TAccessibleItemView::columnDescription(int column) const {
    if (View() == nullptr || column < 0 || column >= Places().Columns()) {
        return {};
    }
    // Read from the model whether or not the view shows a header; a section without data gives an
    // empty string.
    return View()->model()->headerData(column, Qt::Horizontal).toString();
}

} // namespace quintaro::ui
