// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Unit1.h"

#include <memory>

namespace quintaro::bench {

// The window programs under bench/ run offscreen unless a platform is named.
void UseOffscreenUnlessNamed();

// The program's own window with the program's options (the banner and banner
// link beside the executable), errors printed instead of shown in a box,
// shown, on the screen, and started up as the program starts it. Null if it
// never came on the screen.
std::unique_ptr<ui::TForm1> StartProgramWindow();

// The result a fixed walk over the board gives at step n: all 37 in turn
// (17 and 37 share no factor), zero included.
int NthResult(int n);

} // namespace quintaro::bench
