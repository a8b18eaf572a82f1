// SPDX-License-Identifier: MIT
// A frame line painted just inside a rectangle, for the panels and the tile mark.
#include "ui/kit/frame_band.h"

#include <QPainter>
#include <QRegion>

namespace quintaro::ui {

void PaintFrameBand(QPainter& painter, const QRect& outer, int width, const QColor& colour) {
    QRegion band(outer);
    band -= QRegion(outer.adjusted(width, width, -width, -width));
    painter.save();
    painter.setClipRegion(band);
    painter.fillRect(outer, colour);
    painter.restore();
}

} // namespace quintaro::ui
