// SPDX-License-Identifier: MIT
// The program's own accessible interfaces where the toolkit's (Qt 6.4) fail a screen reader:
// scroll areas and item views that answer for children and cells they no longer have, and plain
// widgets that are windows, which the toolkit gives a reader as "filler" rather than a window.
#pragma once

namespace quintaro::ui {

// Installs them for every widget made from then on, once however often it is called. Call it once
// the application object exists: the last factory installed is asked first, and the toolkit's own
// is installed with the application.
void InstallAccessibleGuards();

} // namespace quintaro::ui
