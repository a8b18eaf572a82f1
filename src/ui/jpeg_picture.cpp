/*
 * Turns a decoded picture (width, height, one or three channels, packed sample bytes) into a
 * QImage, either in its own grey or RGB layout or widened to 32-bit pixels. Both conversions first
 * check that the byte count matches the sizes, then copy row by row, since QImage pads its rows
 * where the decoded ones are packed. The resource loaders read the whole resource into memory,
 * decode it and convert it; any step that fails gives a null QImage.
 */
#include "ui/jpeg_picture.h"

#include <QByteArray>
#include <QFile>

#include <cstddef>
#include <cstring>

namespace {

// Only 1 or 3 channels reach here, after IsWellFormed; one channel is grey, anything else RGB.
QImage::Format FormatFor(int channels) {
    return channels == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888;
}

bool IsWellFormed(const quintaro::TDecodedPicture& picture) {
    if (picture.Width <= 0 || picture.Height <= 0) {
        return false;
    }
    if (picture.Channels != 1 && picture.Channels != 3) {
        return false;
    }
    // Computed in size_t so that large sizes do not overflow int: 640 by 480 with 3 channels needs
    // exactly 921600 bytes, and a buffer one byte short or long is refused.
    const std::size_t expected =
        std::size_t(picture.Width) * std::size_t(picture.Height) * std::size_t(picture.Channels);
    return picture.Pixels.size() == expected;
}

// Packed bytes per row: a grey picture 5 wide has 5, while its QImage row holds 8.
std::size_t RowBytes(const quintaro::TDecodedPicture& picture) {
    return std::size_t(picture.Width) * std::size_t(picture.Channels);
}

// One packed row of grey or RGB samples as 0xffRRGGBB pixels.
void WidenRow(const unsigned char* samples, int channels, int width, QRgb* pixels) {
    // The sample pointer steps by the channel count for each pixel; a grey sample is repeated into
    // red, green and blue.
    for (int x = 0; x < width; ++x, samples += channels) {
        pixels[x] = channels == 1 ? qRgb(samples[0], samples[0], samples[0])
                                  : qRgb(samples[0], samples[1], samples[2]);
    }
}

quintaro::TJpegResult DecodeResource(const QString& resourcePath) {
    QFile file(resourcePath);
    // A resource that cannot be opened gives a default result without any decoding.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    return quintaro::DecodeJpegMemory(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                      std::size_t(bytes.size()));
}

} // namespace

QImage ToQImage(const quintaro::TDecodedPicture& picture) {
    if (!IsWellFormed(picture)) {
        return {};
    }
    QImage image(picture.Width, picture.Height, FormatFor(picture.Channels));
    if (image.isNull()) {
        return {}; // no memory for it
    }
    // QImage pads every row to four bytes; the decoded rows are packed.
    const std::size_t rowBytes = RowBytes(picture);
    for (int y = 0; y < picture.Height; ++y) {
        // Only the packed bytes of each row are copied, leaving the QImage's row padding
        // untouched.
        std::memcpy(image.scanLine(y), picture.Pixels.data() + y * rowBytes, rowBytes);
    }
    return image;
}

QImage ToScreenImage(const quintaro::TDecodedPicture& picture) {
    if (!IsWellFormed(picture)) {
        return {};
    }
    QImage image(picture.Width, picture.Height, QImage::Format_RGB32);
    if (image.isNull()) {
        return {}; // no memory for it
    }
    const std::size_t rowBytes = RowBytes(picture);
    for (int y = 0; y < picture.Height; ++y) {
        // A Format_RGB32 row is an array of 4-byte QRgb values, one per pixel, so it can be
        // written as QRgb directly.
        WidenRow(picture.Pixels.data() + y * rowBytes, picture.Channels, picture.Width,
                 reinterpret_cast<QRgb*>(image.scanLine(y)));
    }
    return image;
}

QImage LoadJpegResource(const QString& resourcePath) {
    const quintaro::TJpegResult result = DecodeResource(resourcePath);
    // A failed decode gives a null QImage without converting anything.
    return result.Ok() ? ToQImage(result.Picture) : QImage();
}

QImage LoadJpegScreenResource(const QString& resourcePath) {
    const quintaro::TJpegResult result = DecodeResource(resourcePath);
    return result.Ok() ? ToScreenImage(result.Picture) : QImage();
}
