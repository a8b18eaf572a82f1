// SPDX-License-Identifier: MIT
// The focus cue of the drawn controls.
#include "ui/kit/focus_frame.h"

#include "ui/kit/colours.h"

#include <QPainter>
#include <QRect>

namespace quintaro::ui {

void PaintFocusFrame(QPainter& painter, const QRect& area) {
    painter.setPen(QPen(kWhite, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(1, 1, -2, -2));
}

} // namespace quintaro::ui
