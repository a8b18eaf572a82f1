// SPDX-License-Identifier: MIT
// Whether there is a display to show a window on, asked before the toolkit starts.
#pragma once

#include <QtGlobal>

namespace quintaro::ui {

// Whether the toolkit reaches the screen through a display the environment
// names, as on X11 and Wayland. Windows and macOS always have a desktop to
// draw on, and set none of those variables.
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
inline constexpr bool kDisplayIsNamed = false;
#else
inline constexpr bool kDisplayIsNamed = true;
#endif

// Whether the environment names any display the toolkit could open: an X or
// Wayland display, or a platform chosen explicitly.
bool DisplayNamed();

// Whether the program must stop for want of a display: only where displays
// are named, and none is.
bool DisplayMissing();

// Until the application object exists, a display that cannot be opened ends
// the program with one line on standard error and exit status 1, instead of
// the toolkit's abort and its crash dump. Messages of a start that succeeds are
// held back and printed when the guard ends. Where displays are not named,
// both do nothing: the toolkit's own report of a failed start then stands.
void GuardDisplayStart();
void EndDisplayGuard();

inline constexpr const char* kNoDisplayLine =
    "quintaro: no display available (set DISPLAY or QT_QPA_PLATFORM)";

} // namespace quintaro::ui
