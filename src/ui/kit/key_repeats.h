// SPDX-License-Identifier: MIT
// Which presses of a key are the desktop repeating a key held down.
#pragma once

#include <QtGlobal>

#include <vector>

class QKeyEvent;

namespace quintaro::ui {

// Tells which presses of a key are the desktop repeating a key held down, so
// that a held key acts once. The auto-repeat flag alone is not enough: some X
// servers send repeated presses without it. So a press also counts as a
// repeat when the same key is still down (pressed, not yet released), or when
// it comes with the very timestamp of that key's release: an unflagged
// auto-repeat arrives as a release and a press of one instant, while the
// fastest double tap of a finger leaves milliseconds between them.
class TKeyRepeats {
public:
    // Records the press; true when it repeats a key held down.
    bool Pressed(const QKeyEvent& press);
    // Without recording it: whether the press is of a key pressed here before and not let go, or
    // let go this very instant. The auto-repeat flag alone does not count: the first press may
    // have gone elsewhere.
    bool Holds(const QKeyEvent& press) const;
    void Released(const QKeyEvent& release);
    // Every key counts as up again: their releases may go to another window.
    void Forget();

private:
    std::vector<quint64> FDown;
    quint64 FLastReleased = 0;
    quint64 FLastReleaseTime = 0;
};

} // namespace quintaro::ui
