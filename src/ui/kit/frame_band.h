// SPDX-License-Identifier: MIT
// A frame line painted just inside a rectangle, for the panels and the tile mark.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace quintaro::ui {

// Paints a frame line of the given width just inside the rectangle as the
// band between two rectangles rather than with a wide pen, so that the line
// is exactly as wide on every side and at every scale factor: a pen's line
// is centred on the rectangle's edge and split unevenly between pixels.
void PaintFrameBand(QPainter& painter, const QRect& outer, int width, const QColor& colour);

} // namespace quintaro::ui
