// SPDX-License-Identifier: MIT
// Where the main window's frame goes on the screen at start-up.
#pragma once

#include <QPoint>
#include <QSize>

namespace quintaro::ui {

// Where the window's outer frame goes: centred on the screen and 50 pixels
// above the centre, halves exact and truncated toward zero, so a screen
// smaller than the window gives a negative edge.
QPoint CentredTopLeft(QSize screen, QSize frame);

} // namespace quintaro::ui
