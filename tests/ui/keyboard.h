// SPDX-License-Identifier: MIT
#pragma once

// Keys typed on the window the way the desktop delivers them: to the widget
// that has the focus.
#include <QKeyCombination>
#include <QTest>
#include <QWidget>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quintaro::test {

using TKeys = std::vector<QKeyCombination>;

// Digits from the main keys, or from the numeric keypad.
inline TKeys Digits(std::string_view digits, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    TKeys keys;
    for (const char digit : digits) {
        keys.push_back(QKeyCombination(modifiers, Qt::Key(Qt::Key_0 + (digit - '0'))));
    }
    return keys;
}

inline TKeys Pad(std::string_view digits) {
    return Digits(digits, Qt::KeypadModifier);
}

inline TKeys Joined(std::initializer_list<TKeys> parts) {
    TKeys keys;
    for (const TKeys& part : parts) {
        keys.insert(keys.end(), part.begin(), part.end());
    }
    return keys;
}

// The keys that enter a result: one digit where it cannot start a two-digit
// result, a lone 1-3 confirmed with Return (Enter on the keypad), two digits
// otherwise.
inline TKeys KeysFor(int number, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const TKeys digits = Digits(std::to_string(number), modifiers);
    if (number >= 1 && number <= 3) {
        const Qt::Key confirm =
            modifiers.testFlag(Qt::KeypadModifier) ? Qt::Key_Enter : Qt::Key_Return;
        return Joined({digits, {QKeyCombination(modifiers, confirm)}});
    }
    return digits;
}

inline void Press(QWidget& form, QKeyCombination key) {
    QWidget* target = form.focusWidget() != nullptr ? form.focusWidget() : &form;
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

inline void Type(QWidget& form, const TKeys& keys) {
    for (const QKeyCombination key : keys) {
        Press(form, key);
    }
}

inline const QKeyCombination kUndoKey{Qt::ControlModifier, Qt::Key_Z};

} // namespace quintaro::test
