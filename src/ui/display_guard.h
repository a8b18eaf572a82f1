// SPDX-License-Identifier: MIT
#pragma once

namespace quintaro::ui {

// Whether the environment names any display the toolkit could open: an X or
// Wayland display, or a platform chosen explicitly.
bool DisplayNamed();

// Until the application object exists, a display that cannot be opened ends
// the program with one line on standard error and exit status 1, instead of
// the toolkit's abort and its crash dump. Messages of a start that succeeds are
// held back and printed when the guard ends.
void GuardDisplayStart();
void EndDisplayGuard();

inline constexpr const char* kNoDisplayLine =
    "quintaro: no display available (set DISPLAY or QT_QPA_PLATFORM)";

} // namespace quintaro::ui
