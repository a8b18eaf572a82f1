// SPDX-License-Identifier: MIT
// The focus cue of the statistics window's drawn controls: one look for every such control.
#pragma once

class QPainter;
class QRect;

namespace quintaro::ui {

// A dotted white line just inside the area's edge, over whatever is drawn there.
void PaintFocusFrame(QPainter& painter, const QRect& area);

} // namespace quintaro::ui
