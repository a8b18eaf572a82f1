#pragma once

#include "image/jpeg_decoder.h"

#include <QImage>
#include <QString>

// A decoded picture as a QImage of its own (a deep copy): Format_Grayscale8 for grey pictures,
// Format_RGB888 for colour ones. A null QImage when the picture is empty or malformed.
QImage ToQImage(const quintaro::TDecodedPicture& picture);

// Reads a JPEG from the program's resources (":/...") and decodes it with libjpeg. A null QImage
// when the resource is missing or is not a decodable picture.
QImage LoadJpegResource(const QString& resourcePath);
