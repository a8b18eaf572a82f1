#include "ui/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace quintaro::ui {

namespace {

bool RunsTheLitItem(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The item's underlined letter: the one after its '&'.
QString Mnemonic(const QAction& action) {
    const QKeySequence sequence = QKeySequence::mnemonic(action.text());
    return sequence.isEmpty() ? QString() : QKeySequence(sequence[0].key()).toString();
}

} // namespace

TMenuBar::TMenuBar(QWidget* window) : QMenuBar(window) {}

void TMenuBar::OpenFromKeyboard() {
    if (hasFocus()) {
        Leave(); // F10 again closes it, as Alt does
        return;
    }
    if (actions().isEmpty()) {
        return;
    }
    FFocusBefore = QApplication::focusWidget();
    setActiveAction(actions().first());
    setFocus(Qt::MenuBarFocusReason);
}

void TMenuBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        QMenuBar::keyPressEvent(event);
        Leave();
        return;
    }
    // An item without a submenu has nothing to open: Return runs it.
    QAction* command = CommandFor(*event);
    if (command == nullptr) {
        QMenuBar::keyPressEvent(event);
        return;
    }
    event->accept();
    Leave();
    command->trigger();
}

QAction* TMenuBar::CommandFor(const QKeyEvent& event) const {
    const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || !hasFocus()) {
        return nullptr;
    }
    if (RunsTheLitItem(event.key())) {
        QAction* lit = activeAction();
        return lit != nullptr && lit->menu() == nullptr ? lit : nullptr;
    }
    const QString letter = event.text().toUpper();
    for (QAction* action : actions()) {
        if (!letter.isEmpty() && action->menu() == nullptr && Mnemonic(*action) == letter) {
            return action;
        }
    }
    return nullptr;
}

// Out of keyboard mode, the focus back where it was before the menu bar took it.
void TMenuBar::Leave() {
    setActiveAction(nullptr);
    if (FFocusBefore != nullptr && hasFocus()) {
        FFocusBefore->setFocus(Qt::MenuBarFocusReason);
    } else if (hasFocus()) {
        // Opened with Alt: the menu bar's own leaving puts the focus back.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QMenuBar::keyPressEvent(&escape);
    }
    FFocusBefore = nullptr;
}

} // namespace quintaro::ui
