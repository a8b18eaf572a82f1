// SPDX-License-Identifier: MIT
// Run by the build: stretches a picture to the size a control shows it at, as the control would
// stretch it at run time, and writes the rows the program then takes as they are (see
// PreparedStretch). A JPEG goes through the program's own decoder, a PNG (the window's icon, with
// its transparency) through the toolkit's reader, as the window reads each.
//
//   stretch_picture PICTURE WIDTH HEIGHT OUTPUT
#include "image/picture_decoder.h"
#include "ui/pictures/screen_image.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

constexpr int kLargestSide = 8192;

int ParseSide(const char* text) {
    char* end = nullptr;
    const long side = std::strtol(text, &end, 10);
    return (*end == '\0' && side > 0 && side <= kLargestSide) ? static_cast<int>(side) : 0;
}

bool WriteRows(const QImage& image, const char* outputName) {
    QFile output(QString::fromLocal8Bit(outputName));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y) {
        if (output.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) !=
            rowBytes) {
            return false;
        }
    }
    return output.flush();
}

// The picture as the program reads it, or a null image; says why where it cannot.
QImage ReadAsTheProgramDoes(const char* fileName) {
    if (QString::fromLocal8Bit(fileName).endsWith(QStringLiteral(".png"))) {
        QImage picture(QString::fromLocal8Bit(fileName));
        // Only the layout the icon's own pictures are read in is taken over as it is.
        if (picture.format() != QImage::Format_ARGB32) {
            std::fprintf(stderr, "stretch_picture: %s: not read as 32-bit ARGB\n", fileName);
            return {};
        }
        return picture;
    }
    quintaro::TPictureResult decoded = quintaro::DecodePictureFile(fileName);
    if (!decoded.Ok()) {
        std::fprintf(stderr, "stretch_picture: %s: %s\n", fileName, decoded.Reason.c_str());
        return {};
    }
    return quintaro::ui::ToScreenImage(std::move(decoded.Picture));
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: stretch_picture PICTURE WIDTH HEIGHT OUTPUT\n");
        return 2;
    }
    const QSize size(ParseSide(argv[2]), ParseSide(argv[3]));
    if (size.isEmpty()) {
        std::fprintf(stderr, "stretch_picture: no size %s x %s\n", argv[2], argv[3]);
        return 2;
    }
    const QImage picture = ReadAsTheProgramDoes(argv[1]);
    if (picture.isNull()) {
        return 1;
    }
    const QImage stretched =
        picture.size() == size ? picture : quintaro::ui::StretchedImage(picture, size);
    if (stretched.format() != picture.format() || !WriteRows(stretched, argv[4])) {
        std::fprintf(stderr, "stretch_picture: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
