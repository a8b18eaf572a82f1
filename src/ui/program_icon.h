// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace quintaro::ui {

// The name the program's desktop entry and icon are installed under.
inline constexpr char kDesktopName[] = "quintaro";

// The program's icon: the desktop's icon theme's, where it has one (the one
// the package installs, or a theme's own), else the icon built into the
// program.
QIcon ProgramIcon();

// The icon built into the program, in the sizes it is drawn in.
QIcon BuiltInIcon();

} // namespace quintaro::ui
