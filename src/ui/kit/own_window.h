// SPDX-License-Identifier: MIT
// A window the main window opens, made a window of its own: above nothing, closed with the main
// window, its frame kept on its screen.
#pragma once

class QRect;
class QSize;
class QWidget;

namespace quintaro::ui {

// Makes the window, whose parent is the main window, an ordinary window of its own beside it,
// which either comes in front of when clicked: it has no transient parent, which the desktop
// would keep it above (an owned window on Windows), from its making on, and a close only hides
// it, so that it is never made again as one. It closes when the program hides the main
// window, not when the desktop minimises that one, and does not keep the program running. Its
// whole frame, title bar included, is kept inside the available area of its screen once the
// desktop has framed it and when it moves to another monitor. It makes the native window, so
// the window is best given its first place before: a window moved once made, before it is on
// screen, has its title bar put above that place.
void MakeOwnWindow(QWidget& window);

// What the frame adds to the window's size; before the window is framed, what it adds to the main
// window's, or room for a title bar.
QSize FrameExtra(const QWidget& window);

// Moves and resizes the window so that its frame is the given one.
void SetFrame(QWidget& window, const QRect& frame);

} // namespace quintaro::ui
