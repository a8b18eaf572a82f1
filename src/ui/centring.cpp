// SPDX-License-Identifier: MIT
// Where the main window's frame goes on the screen at start-up.
#include "ui/centring.h"

namespace quintaro::ui {

namespace {

constexpr int kAboveCentre = 50;

int CentredEdge(int screenLength, int frameLength) {
    // static_cast truncates toward zero, also for negative values.
    return static_cast<int>(screenLength / 2.0 - frameLength / 2.0);
}

} // namespace

QPoint CentredTopLeft(QSize screen, QSize frame) {
    return {CentredEdge(screen.width(), frame.width()),
            CentredEdge(screen.height(), frame.height()) - kAboveCentre};
}

} // namespace quintaro::ui
