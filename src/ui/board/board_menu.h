// SPDX-License-Identifier: MIT
// The board's context menu: its entries and how it opens from the mouse and the keyboard.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace quintaro::ui {

// The board's context menu. It opens on a right click anywhere on the board,
// and with the focus on the board on the Menu key or Shift+F10, under the
// focus; the keyboard walks it and Esc closes it, the focus going back to the
// board. It runs nothing itself: its owner connects each entry.
class TBoardMenu : public QObject {
    Q_OBJECT

public:
    explicit TBoardMenu(QWidget* board); // owned by the board

    // An entry showing the keys that run the same command elsewhere; inside
    // the open menu those keys run the entry.
    QAction* AddEntry(const char* name, const char* caption, const QList<QKeySequence>& keys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Open(const QPoint& globalPosition);
    void OpenUnderFocus();

    QWidget* FBoard;
    QMenu* FMenu;
};

} // namespace quintaro::ui
