// SPDX-License-Identifier: MIT
// A decoded picture taken over as the image the screen keeps, without a copy.
#pragma once

#include "image/picture.h"

#include <QImage>
#include <QSize>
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

// The picture stretched over size with the smooth stretch a label with scaled contents makes
// while it paints, so that a control holding the stretched copy shows the very same pixels.
QImage StretchedImage(const QImage& picture, QSize size);

// Where the build prepares a resource's picture ready stretched to one size, the prepared copy's
// resource: ":/stretched/background.jpg-999x547" for ":/background.jpg" at 999 x 547. Its bytes are
// the rows of StretchedImage, top to bottom, one 32-bit word a pixel in the machine's order
// (0xffRRGGBB for a photograph, 0xAARRGGBB for a picture with transparency), stored uncompressed
// so that the program's own pages hold the picture as the screen keeps it.
QString PreparedStretchPath(const QString& resourcePath, QSize size);

// The prepared copy of the resource's picture at that size, if the program was built with one:
// an image over the program's own bytes, no decode and no stretch. The photographs' copies are
// Format_RGB32; a picture with transparency keeps it, Format_ARGB32, as the toolkit's reader gives
// it. A null image when there is none, or when its bytes do not fill the size.
QImage PreparedStretch(const QString& resourcePath, QSize size,
                       QImage::Format format = QImage::Format_RGB32);

} // namespace quintaro::ui
