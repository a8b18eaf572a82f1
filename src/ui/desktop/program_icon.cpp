// SPDX-License-Identifier: MIT
// The program's icon and the name its desktop entry is installed under.
#include "ui/desktop/program_icon.h"

#include "ui/pictures/screen_image.h"

#include <QImage>
#include <QPixmap>

#include <array>

namespace quintaro::ui {

// The toolkit reads a PNG file the moment it is added to an icon, and the window system is handed
// every size of the icon when the window is made, so reading the four files was nearly a tenth of
// the start-up's work. The build reads them ahead where it can (see PreparedStretch), into the
// same pixels the toolkit's reader gives.
QIcon ProgramIcon() {
    QIcon icon;
    for (const int side : std::array{48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/quintaro-%1.png").arg(side);
        const QSize size(side, side);
        const QImage prepared = PreparedStretch(file, size, QImage::Format_ARGB32);
        if (prepared.isNull()) {
            icon.addFile(file, size);
        } else {
            icon.addPixmap(QPixmap::fromImage(prepared));
        }
    }
    return icon;
}

} // namespace quintaro::ui
