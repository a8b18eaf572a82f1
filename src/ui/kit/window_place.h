// SPDX-License-Identifier: MIT
// Where a window the main window opens goes beside it, worked out from rectangles alone.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

namespace quintaro::ui {

// All in the desktop's coordinates, frames included. What the window keeps
// free, first to last: the board, the advice (its box and its indicator), the
// windows already open, the rest of the main window.
struct TPlaceRequest {
    QRect Room;                // the available area of the main window's screen
    QRect Owner;               // the main window's frame
    QRect Board;               // the main window's board
    std::vector<QRect> Advice; // the advisor box and the indicator
    std::vector<QRect> Open;   // the frames of the program's other windows on the screen
    QSize Wanted;              // the frame the window would like
    QSize Least;               // the smallest frame its contents take
};

// The frame of a window opened beside the main window. Beside the main
// window where the screen has room for it (right, left, below, above) clear
// of the windows already open, else beside the board (in the same order)
// clear of the advice and those windows, made narrower or shorter down to
// Least to fit. Where nothing fits, the place that covers least of the board,
// then least of the advice, then least of the open windows. Among places
// alike, the larger frame, then the one nearest to where it would stand level
// with what it is beside. The frame is always inside Room, shrunk below Least
// where Room itself is smaller.
QRect PlaceBeside(const TPlaceRequest& request);

// The frame moved, and shrunk where it must, so that it lies inside room.
QRect KeptInside(const QRect& frame, const QRect& room);

} // namespace quintaro::ui
