// SPDX-License-Identifier: MIT
// A decoded picture taken over as the image the screen keeps, without a copy.
#pragma once

#include "image/picture.h"

#include <QImage>
#include <QString>

namespace quintaro::ui {

// A decoded picture as the image a pixmap keeps on the screen, Format_RGB32. The image takes the
// picture's pixels over as they are, without a copy, and frees them when its last copy goes;
// QPixmap::fromImage takes such an image over as it is too. A null image when the picture is
// empty or its pixels do not match its size.
QImage ToScreenImage(TDecodedPicture picture);

// A picture from the program's resources (":/..."), decoded by the program's own decoder, as
// ToScreenImage gives it. A null image when the resource is missing or no picture it can decode.
QImage LoadScreenImage(const QString& resourcePath);

} // namespace quintaro::ui
