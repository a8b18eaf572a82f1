// SPDX-License-Identifier: MIT
// The program's icon and the name its desktop entry is installed under.
#pragma once

#include <QIcon>

namespace quintaro::ui {

// The name the program's desktop entry and icon are installed under.
inline constexpr char kDesktopName[] = "quintaro";

// The program's window icon: the one built into the program, in the sizes it
// is drawn in, on every platform. Windows has no icon theme to ask, and on
// Linux asking the theme walks its folders for the very picture built in here;
// the desktop entry names the installed theme icon for the desktop's own use.
QIcon ProgramIcon();

} // namespace quintaro::ui
