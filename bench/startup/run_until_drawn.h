// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QWidget;

namespace quintaro::bench {

// Shows the window and runs the event loop until the window is first on the screen; then runs
// what the start-up still has to do, draws the window at once (so that what start-up changed is
// on the screen too) and leaves the loop. Both start-up programs end through here, so they are
// measured to the same point.
int RunUntilDrawn(QWidget& window, const std::function<void()>& startUp);

} // namespace quintaro::bench
