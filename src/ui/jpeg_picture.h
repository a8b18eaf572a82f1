#pragma once

#include "image/jpeg_decoder.h"

#include <QImage>
#include <QString>

// A decoded picture as a QImage of its own (a deep copy): Format_Grayscale8 for grey pictures,
// Format_RGB888 for colour ones. A null QImage when the picture is empty or malformed.
QImage ToQImage(const quintaro::TDecodedPicture& picture);

// The same picture in the layout a pixmap keeps on the screen, Format_RGB32, grey pictures too.
// QPixmap::fromImage takes such an image over as it is, where it would convert an RGB888 one
// into a second full copy. A null QImage when the picture is empty or malformed.
QImage ToScreenImage(const quintaro::TDecodedPicture& picture);

// Reads a JPEG from the program's resources (":/...") and decodes it with libjpeg. A null QImage
// when the resource is missing or is not a decodable picture.
QImage LoadJpegResource(const QString& resourcePath);

// The same, as ToScreenImage gives it.
QImage LoadJpegScreenResource(const QString& resourcePath);
