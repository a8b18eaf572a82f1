#include "ui/table_keys.h"

#include <QApplication>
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
    TKeyBinding{Qt::Key_Z, Qt::ControlModifier, TTableKey::Undo},
    TKeyBinding{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, TTableKey::Redo},
    TKeyBinding{Qt::Key_Y, Qt::ControlModifier, TTableKey::Redo},
};

// Keys without Ctrl, Alt or Meta count with or without Shift: some layouts
// type their digits shifted.
bool Matches(const TKeyBinding& binding, int key, Qt::KeyboardModifiers modifiers) {
    return binding.Key == key &&
           (binding.Modifiers == modifiers ||
            (binding.Modifiers == Qt::NoModifier && modifiers == Qt::ShiftModifier));
}

// The boxes that take typed text, and every key with it.
constexpr std::array kTextBoxClasses{"QTextEdit", "QPlainTextEdit", "QLineEdit",
                                     "QAbstractSpinBox"};

} // namespace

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

bool InTextBox(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (std::ranges::any_of(kTextBoxClasses,
                                [widget](const char* name) { return widget->inherits(name); })) {
            return true;
        }
    }
    return false;
}

TTableKeys::TTableKeys(QWidget* window) : QObject(window), FWindow(window) {
    setObjectName(QStringLiteral("TableKeys"));
    // On the application, so that the keys are seen before a focused button
    // takes Space or Enter for itself.
    QCoreApplication::instance()->installEventFilter(this);
}

void TTableKeys::Cancel() {
    Apply(FEntry.Cancel());
}

bool TTableKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    // The focus, not the receiver, decides: a key a text box passes on to its
    // parents is still the box's.
    if (widget == nullptr || widget->window() != FWindow || InTextBox(FWindow->focusWidget())) {
        return false;
    }
    return Handle(static_cast<const QKeyEvent&>(*event));
}

// True when the key is the table's, whether or not it changed anything.
bool TTableKeys::Handle(const QKeyEvent& event) {
    const TKeyCommand command = ReadTableKey(event);
    if (command.Key == TTableKey::None) {
        return false;
    }
    if (command.Key == TTableKey::Undo) {
        emit undoRequested();
    } else if (command.Key == TTableKey::Redo) {
        emit redoRequested();
    } else if (!event.isAutoRepeat()) { // a key held down enters its result once
        Apply(Step(command));
    }
    return true;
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
