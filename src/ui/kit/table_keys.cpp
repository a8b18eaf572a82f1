// SPDX-License-Identifier: MIT
// The table's keys (digits, Enter, Esc) as the board reads them, wherever they are typed.
#include "ui/kit/table_keys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <array>

namespace quintaro::ui {

namespace {

struct TKeyBinding {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    TTableKey Command;
};

const std::array kBindings{
    TKeyBinding{Qt::Key_Return, Qt::NoModifier, TTableKey::Confirm},
    TKeyBinding{Qt::Key_Enter, Qt::NoModifier, TTableKey::Confirm},
    TKeyBinding{Qt::Key_Space, Qt::NoModifier, TTableKey::Confirm},
    TKeyBinding{Qt::Key_Escape, Qt::NoModifier, TTableKey::Cancel},
    TKeyBinding{Qt::Key_Backspace, Qt::NoModifier, TTableKey::Backspace},
};

// Keys without Ctrl, Alt or Meta count with or without Shift: some layouts
// type their digits shifted.
bool Matches(const TKeyBinding& binding, int key, Qt::KeyboardModifiers modifiers) {
    return binding.Key == key &&
           (binding.Modifiers == modifiers ||
            (binding.Modifiers == Qt::NoModifier && modifiers == Qt::ShiftModifier));
}

// The boxes that take typed text, and every key with it, and the menu bar,
// which has the focus while it is worked from the keyboard.
constexpr std::array kKeyKeepingClasses{"QTextEdit", "QPlainTextEdit", "QLineEdit",
                                        "QAbstractSpinBox", "QMenuBar"};

// The text boxes' own keys that the window also binds, to paste and copy results.
constexpr std::array kTextBoxEditKeys{QKeySequence::Paste, QKeySequence::Copy};

} // namespace

// Shown every event of the program ahead of its receiver, it hands the table keys those of their
// window's focused control: a control has a key before its window does, and a button takes
// Enter and Space for its own press.
class TTableKeys::TFocusWatch : public QObject {
public:
    explicit TFocusWatch(TTableKeys& keys) : QObject(&keys), FKeys(keys) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return FKeys.AheadOfFocus(watched, *event);
    }

private:
    TTableKeys& FKeys;
};

TKeyCommand ReadTableKey(const QKeyEvent& event) {
    // The keypad types the same digits and Enter as the main keys.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    const bool plain = (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier;
    if (plain && key >= Qt::Key_0 && key <= Qt::Key_9) {
        return {TTableKey::Digit, key - Qt::Key_0};
    }
    for (const TKeyBinding& binding : kBindings) {
        if (Matches(binding, key, modifiers)) {
            return {binding.Command};
        }
    }
    return {};
}

bool KeepsItsKeys(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (std::ranges::any_of(kKeyKeepingClasses,
                                [widget](const char* name) { return widget->inherits(name); })) {
            return true;
        }
    }
    return false;
}

TTableKeys::TTableKeys(QWidget* board) : QObject(board), FWindow(board->window()) {
    setObjectName(QStringLiteral("TableKeys"));
    // On the window, which sees a key only after the focused control and its
    // parents have passed it on.
    FWindow->installEventFilter(this);
    new TFocusWatch(*this);
}

void TTableKeys::Cancel() {
    Apply(FEntry.Cancel());
}

TTableKey TTableKeys::Take(const QKeyEvent& press) {
    return Press(press).Key;
}

void TTableKeys::Release(const QKeyEvent& release) {
    FRepeats.Released(release);
}

bool TTableKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FWindow) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return Press(static_cast<const QKeyEvent&>(*event)).Taken;
    case QEvent::KeyRelease:
        Release(static_cast<const QKeyEvent&>(*event));
        return false;
    case QEvent::ShortcutOverride:
        return LeaveToTextBox(static_cast<QKeyEvent&>(*event));
    case QEvent::WindowDeactivate:
        FRepeats.Forget(); // the releases go elsewhere now
        return false;
    default:
        return false;
    }
}

// Only the presses that enter a waiting digit are taken here; every other key goes on to the
// focused control and then the window as before. Their releases too: a control lets pass the
// release of a key it was not given.
bool TTableKeys::AheadOfFocus(const QObject* receiver, const QEvent& event) {
    if (event.type() != QEvent::KeyPress || receiver == FWindow ||
        receiver != FWindow->focusWidget()) {
        return false;
    }
    const auto& press = static_cast<const QKeyEvent&>(event);
    return ClaimsFromFocus(press) && Press(press).Taken;
}

// A key that enters the waiting digit, or the same key still held after it did: its repeats
// press nothing either.
bool TTableKeys::ClaimsFromFocus(const QKeyEvent& press) const {
    return ReadTableKey(press).Key == TTableKey::Confirm && !KeepsItsKeys(FWindow->focusWidget()) &&
           (FEntry.Pending().has_value() || FRepeats.Holds(press));
}

// A text box claims Ctrl+V and Ctrl+C before the window's shortcuts see them,
// but not every key the desktop binds to paste and copy: Shift+Insert goes
// by. Claimed here on its behalf, such a key reaches the box instead of
// running the window's paste or copy of results.
bool TTableKeys::LeaveToTextBox(QKeyEvent& event) const {
    if (!KeepsItsKeys(FWindow->focusWidget())) {
        return false;
    }
    if (!std::ranges::any_of(kTextBoxEditKeys, [&event](QKeySequence::StandardKey key) {
            return event.matches(key);
        })) {
        return false;
    }
    event.accept();
    return true;
}

// Taken when the key is the table's and the focused control leaves it, whether or not it changed
// anything.
TTableKeys::TPress TTableKeys::Press(const QKeyEvent& event) {
    const bool repeat = FRepeats.Pressed(event);
    const TKeyCommand command = ReadTableKey(event);
    // The focus, not the receiver, decides: a key a text box passes on to its
    // parents is still the box's.
    if (command.Key == TTableKey::None || KeepsItsKeys(FWindow->focusWidget())) {
        return {command.Key, false};
    }
    if (!repeat) { // a key held down enters its result once
        Apply(Step(command));
    }
    return {command.Key, true};
}

TNumberEntry::TStep TTableKeys::Step(const TKeyCommand command) {
    switch (command.Key) {
    case TTableKey::Digit:
        return FEntry.Digit(command.Digit);
    case TTableKey::Confirm:
        return FEntry.Confirm();
    case TTableKey::Cancel:
        return FEntry.Cancel();
    case TTableKey::Backspace:
        return FEntry.Backspace();
    default:
        return {TNumberEntry::TOutcome::Ignored};
    }
}

void TTableKeys::Apply(const TNumberEntry::TStep step) {
    using TOutcome = TNumberEntry::TOutcome;
    switch (step.Outcome) {
    case TOutcome::Pending:
        emit pendingChanged(step.Number);
        break;
    case TOutcome::Entered:
        emit pendingChanged(kNoPending);
        emit entered(step.Number);
        break;
    case TOutcome::Refused:
        QApplication::beep();
        emit pendingChanged(kNoPending);
        break;
    case TOutcome::Cleared:
        emit pendingChanged(kNoPending);
        break;
    case TOutcome::Ignored:
        break;
    }
}

} // namespace quintaro::ui
