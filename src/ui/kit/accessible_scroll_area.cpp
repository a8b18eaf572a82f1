// SPDX-License-Identifier: MIT
// A scroll area's children, each question bound to the parts it has at that moment.
#include "ui/kit/accessible_scroll_area.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace quintaro::ui {

// Given the Client role, as a plain container.
TAccessibleScrollArea::TAccessibleScrollArea(QAbstractScrollArea* area)
    : QAccessibleWidget(area, QAccessible::Client) {}

// The list order is the child index: viewport first, then each shown bar, horizontal before
// vertical, then a shown corner, so indices shift as bars appear and vanish.
QWidgetList TAccessibleScrollArea::ShownParts() const {
    const auto* area = static_cast<const QAbstractScrollArea*>(widget());
    QWidgetList parts;
    if (QWidget* viewport = area->viewport()) {
        parts << viewport;
    }
    for (const QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        if (bar != nullptr && bar->isVisible()) {
            // The bar's parent widget stands as the child, so indexOfChild finds it by that
            // widget's interface, not the bar's.
            parts << bar->parentWidget();
        }
    }
    if (QWidget* corner = area->cornerWidget(); corner != nullptr && corner->isVisible()) {
        parts << corner;
    }
    return parts;
}

bool TAccessibleScrollArea::isValid() const {
    // An area with no viewport is not valid.
    return QAccessibleWidget::isValid() &&
           static_cast<const QAbstractScrollArea*>(widget())->viewport() != nullptr;
}

QAccessibleInterface* TAccessibleScrollArea::child(int index) const {
    const QWidgetList parts = ShownParts();
    if (index < 0 || index >= parts.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(parts.at(index));
}

int TAccessibleScrollArea::childCount() const {
    return static_cast<int>(ShownParts().size());
}

int TAccessibleScrollArea::indexOfChild(const QAccessibleInterface* child) const {
    // Only a child with a widget object can be found; an interface with no object, or one for a
    // non-widget, is none.
    if (child == nullptr || child->object() == nullptr || !child->object()->isWidgetType()) {
        return -1;
    }
    return static_cast<int>(ShownParts().indexOf(static_cast<QWidget*>(child->object())));
}

QAccessibleInterface* TAccessibleScrollArea::childAt(int x, int y) const {
    // A hidden area has no child at any point, even where its parts' rectangles would fall.
    if (!widget()->isVisible()) {
        return nullptr;
    }
    for (QWidget* part : ShownParts()) {
        // The first part that contains the point wins, in ShownParts order, so the viewport is
        // tried before the bars.
        if (QRect(part->mapToGlobal(QPoint(0, 0)), part->size()).contains(x, y)) {
            return QAccessible::queryAccessibleInterface(part);
        }
    }
    return nullptr;
}

} // namespace quintaro::ui
