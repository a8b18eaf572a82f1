// SPDX-License-Identifier: MIT
// Where the statistics window opens beside the main window, worked out from rectangles alone.
#pragma once

#include <QRect>
#include <QSize>

namespace quintaro::ui {

// All in the desktop's coordinates, frames included.
struct TPlaceRequest {
    QRect Room;   // the screen's available area
    QRect Owner;  // the main window's frame
    QRect Board;  // the main window's board
    QSize Wanted; // the frame the window would like
    QSize Least;  // the smallest frame its contents take
};

// The frame of the statistics window: beside the main window where the
// screen has room for it (right, left, then below), else beside the board
// (right, left, then below), shrunk toward Least to fit; where no place
// leaves the board clear, the place that covers least of it. The frame is
// always inside Room, shrunk below Least where Room itself is smaller.
QRect PlaceBeside(const TPlaceRequest& request);

// The frame moved, and shrunk where it must, so that it lies inside room.
QRect KeptInside(const QRect& frame, const QRect& room);

} // namespace quintaro::ui
