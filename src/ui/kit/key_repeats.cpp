// SPDX-License-Identifier: MIT
// Which presses of a key are the desktop repeating a key held down.
#include "ui/kit/key_repeats.h"

#include <QKeyEvent>

#include <algorithm>

namespace quintaro::ui {

namespace {

// The physical key where the platform tells it, so that a modifier changed
// while the key is held cannot make it another key; the key code otherwise,
// with the keypad told apart from the main keys.
quint64 KeyOf(const QKeyEvent& event) {
    if (event.nativeScanCode() != 0) {
        return event.nativeScanCode();
    }
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    return (static_cast<quint64>(keypad) << 32) | static_cast<quint32>(event.key());
}

} // namespace

bool TKeyRepeats::Pressed(const QKeyEvent& press) {
    const bool held = Holds(press);
    const quint64 key = KeyOf(press);
    if (std::ranges::find(FDown, key) == FDown.end()) {
        FDown.push_back(key);
    }
    return press.isAutoRepeat() || held;
}

bool TKeyRepeats::Holds(const QKeyEvent& press) const {
    const quint64 key = KeyOf(press);
    // A timestamp of zero is none at all: the platform gave no time.
    const bool releasedThisInstant =
        key == FLastReleased && press.timestamp() != 0 && press.timestamp() == FLastReleaseTime;
    return releasedThisInstant || std::ranges::find(FDown, key) != FDown.end();
}

void TKeyRepeats::Released(const QKeyEvent& release) {
    if (release.isAutoRepeat()) {
        return; // the key stays down
    }
    const quint64 key = KeyOf(release);
    std::erase(FDown, key);
    FLastReleased = key;
    FLastReleaseTime = release.timestamp();
}

void TKeyRepeats::Forget() {
    FDown.clear();
    FLastReleased = 0;
    FLastReleaseTime = 0;
}

} // namespace quintaro::ui
