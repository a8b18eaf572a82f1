// SPDX-License-Identifier: MIT
#pragma once

// Where a window the main window opens stands once it is on screen, whatever the desktop.
class QWidget;

namespace quintaro::test {

// On the main window's screen with its whole frame inside the available area, clear of the board
// where the screen has room for that (1366 x 768), clear of the advice where it has more (1920 x
// 1080). Checks: call it through CHECKED.
void ExpectPlacedBeside(const QWidget& form, const QWidget& window);

} // namespace quintaro::test
