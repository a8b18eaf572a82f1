// SPDX-License-Identifier: MIT
// A control's description for a screen reader, told to the reader whenever it changes.
#include "ui/kit/reader_description.h"

#include <QAccessible>
#include <QWidget>

namespace quintaro::ui {

void DescribeForReader(QWidget& widget, const QString& description) {
    if (widget.accessibleDescription() == description) {
        return;
    }
    widget.setAccessibleDescription(description);
    QAccessibleEvent event(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace quintaro::ui
