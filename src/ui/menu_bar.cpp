// SPDX-License-Identifier: MIT
// The main window's menu bar and its keyboard walk.
#include "ui/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QProxyStyle>

namespace quintaro::ui {

namespace {

bool RunsTheLitItem(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// Some keyboard maps give the left Alt key as Meta on its way up or down.
bool IsAlt(const QKeyEvent& event) {
    return event.key() == Qt::Key_Alt || event.key() == Qt::Key_Meta;
}

// The item's underlined letter: the one after its '&'.
QString Mnemonic(const QAction& action) {
    const QKeySequence sequence = QKeySequence::mnemonic(action.text());
    return sequence.isEmpty() ? QString() : QKeySequence(sequence[0].key()).toString();
}

// The desktop's style, but with the items' letters underlined only when the
// menu bar says so.
class TLetterStyle : public QProxyStyle {
public:
    explicit TLetterStyle(const TMenuBar& bar) : FBar(bar) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_UnderlineShortcut) {
            return FBar.ShowsLetters() ? 1 : 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    const TMenuBar& FBar;
};

} // namespace

TMenuBar::TMenuBar(QWidget* window) : QMenuBar(window) {
    auto* style = new TLetterStyle(*this);
    style->setParent(this);
    setStyle(style);
    // The window sees Alt once the focused control has let it pass; the menu
    // bar itself sees it while it has the focus.
    window->installEventFilter(this);
    installEventFilter(this);
}

bool TMenuBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() || watched == this) {
        WatchAlt(*event);
    }
    return QMenuBar::eventFilter(watched, event);
}

// Alt pressed and let go alone opens the menu bar, or closes it when it was
// open. Some platforms' Alt comes without the modifier the toolkit's own
// handling looks for, so the outcome is checked here and put right.
void TMenuBar::WatchAlt(const QEvent& event) {
    if (event.type() == QEvent::KeyPress) {
        const bool alt = IsAlt(static_cast<const QKeyEvent&>(event));
        if (alt && !FAltHeld) {
            FOpenAtAlt = hasFocus();
        }
        ShowLetters(alt);
    } else if (event.type() == QEvent::KeyRelease && IsAlt(static_cast<const QKeyEvent&>(event))) {
        const bool alone = FAltHeld;
        ShowLetters(false);
        if (alone && hasFocus() == FOpenAtAlt) {
            OpenFromKeyboard(); // toggles
        }
        // Opened by the toolkit, the menu bar has the keys with its item lit
        // in a way the style does not draw: lit again as F10 lights it, once
        // the release has gone its way.
        QMetaObject::invokeMethod(this, &TMenuBar::LightItem, Qt::QueuedConnection);
    } else if (event.type() == QEvent::MouseButtonPress ||
               event.type() == QEvent::WindowDeactivate) {
        ShowLetters(false);
    }
}

void TMenuBar::LightItem() {
    if (!hasFocus() || actions().isEmpty()) {
        return;
    }
    setActiveAction(activeAction() != nullptr ? activeAction() : actions().first());
}

void TMenuBar::ShowLetters(bool altHeld) {
    if (FAltHeld != altHeld) {
        FAltHeld = altHeld;
        update();
    }
}

void TMenuBar::focusInEvent(QFocusEvent* event) {
    QMenuBar::focusInEvent(event);
    update();
}

void TMenuBar::focusOutEvent(QFocusEvent* event) {
    QMenuBar::focusOutEvent(event);
    update();
}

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
