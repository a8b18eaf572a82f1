// SPDX-License-Identifier: MIT
// A scroll area as a screen reader is told of it: its view, the scroll bars shown and the corner,
// counted anew at every question. In place of the toolkit's (Qt 6.4), which indexes that list
// without looking at its length, so that a reader asking for the last child it counted before a
// bar went away reads past the end and crashes the program.
#pragma once

#include <QAccessibleWidget>

class QAbstractScrollArea;

namespace quintaro::ui {

class TAccessibleScrollArea : public QAccessibleWidget {
public:
    explicit TAccessibleScrollArea(QAbstractScrollArea* area);

    bool isValid() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    // The parts shown now, in the toolkit's order: the view, the horizontal bar's and the vertical
    // bar's holders, the corner.
    QWidgetList ShownParts() const;
};

} // namespace quintaro::ui
