// SPDX-License-Identifier: MIT
// The program's icon and the name its desktop entry is installed under.
#include "ui/desktop/program_icon.h"

#include <array>

namespace quintaro::ui {

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : std::array{48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/quintaro-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace quintaro::ui
