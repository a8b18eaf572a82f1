// SPDX-License-Identifier: MIT
// The board's context menu: its entries and how it opens from the mouse and the keyboard.
#include "ui/board/board_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace quintaro::ui {

namespace {

bool OpensTheMenu(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

} // namespace

TBoardMenu::TBoardMenu(QWidget* board) : QObject(board), FBoard(board), FMenu(new QMenu(board)) {
    setObjectName(QStringLiteral("BoardMenuKeys"));
    FMenu->setObjectName(QStringLiteral("BoardMenu"));
    FMenu->setAccessibleName(QString::fromUtf8("Меню игрового поля"));
    // Seen before the tiles' parent handles anything: a right click on a tile
    // comes up to the board, and the board's keys come here first.
    board->installEventFilter(this);
}

QAction* TBoardMenu::AddEntry(const char* name, const char* caption,
                              const QList<QKeySequence>& keys) {
    QAction* action = FMenu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    // Shown beside the entry; live only while the menu itself has the keys,
    // so they never compete with the window's own.
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

bool TBoardMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FBoard) {
        return false;
    }
    if (event->type() == QEvent::ContextMenu) {
        const auto& request = static_cast<const QContextMenuEvent&>(*event);
        if (request.reason() == QContextMenuEvent::Mouse) {
            Open(request.globalPos());
        } else {
            OpenUnderFocus();
        }
        return true;
    }
    if (event->type() == QEvent::KeyPress && OpensTheMenu(static_cast<const QKeyEvent&>(*event))) {
        OpenUnderFocus();
        return true;
    }
    return false;
}

// Some desktops follow the Menu key with a context menu request of their own:
// the menu opens once.
void TBoardMenu::Open(const QPoint& globalPosition) {
    if (!FMenu->isVisible()) {
        FMenu->popup(globalPosition);
    }
}

// Opened from the keyboard, the first entry is lit, ready for Enter.
void TBoardMenu::OpenUnderFocus() {
    const bool opening = !FMenu->isVisible();
    Open(FBoard->mapToGlobal(FBoard->rect().center()));
    if (opening && !FMenu->actions().isEmpty()) {
        FMenu->setActiveAction(FMenu->actions().constFirst());
    }
}

} // namespace quintaro::ui
