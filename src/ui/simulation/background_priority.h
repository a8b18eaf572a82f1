// SPDX-License-Identifier: MIT
// A long computation's threads yield to the window's thread.
#pragma once

namespace quintaro::ui {

// Lowers the calling thread's scheduling priority a little, so that a thread that keeps every
// core busy still leaves the window's thread the processor the moment it has a frame to draw.
// Where the platform offers no such thing for one thread, it does nothing.
void LowerThisThreadsPriority();

} // namespace quintaro::ui
