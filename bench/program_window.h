// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Unit1.h"

#include <functional>
#include <memory>

namespace quintaro::bench {

// The window programs under bench/ run offscreen unless a platform is named.
void UseOffscreenUnlessNamed();

// The program's own window with the program's options (the banner and banner
// link beside the executable), errors printed instead of shown in a box,
// shown, on the screen, and started up as the program starts it. Null if it
// never came on the screen.
std::unique_ptr<ui::TForm1> StartProgramWindow();

// A benchmark program on the program's window: Google Benchmark's arguments read, the toolkit
// and the window started, the benchmarks registered on the window and run. 1 if the window never
// came on the screen.
int RunWindowBenchmarks(int argc, char* argv[],
                        const std::function<void(ui::TForm1&)>& registerBenchmarks);

// The result a fixed walk over the board gives at step n: all 37 in turn
// (17 and 37 share no factor), zero included.
int NthResult(int n);

} // namespace quintaro::bench
