// SPDX-License-Identifier: MIT
// A decoded picture taken over as the image the screen keeps, without a copy.
#include "ui/pictures/screen_image.h"

#include "image/picture_decoder.h"

#include <QByteArray>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace quintaro::ui {

namespace {

using TPixels = std::vector<std::uint32_t>;

bool IsWellFormed(const TDecodedPicture& picture) {
    return picture.Width > 0 && picture.Height > 0 &&
           picture.Pixels.size() == std::size_t(picture.Width) * std::size_t(picture.Height);
}

void FreePixels(void* pixels) {
    std::unique_ptr<TPixels>(static_cast<TPixels*>(pixels)).reset();
}

} // namespace

QImage ToScreenImage(TDecodedPicture picture) {
    if (!IsWellFormed(picture)) {
        return {};
    }
    auto pixels = std::make_unique<TPixels>(std::move(picture.Pixels));
    const qsizetype rowBytes = qsizetype(picture.Width) * qsizetype(sizeof(std::uint32_t));
    QImage image(reinterpret_cast<uchar*>(pixels->data()), picture.Width, picture.Height, rowBytes,
                 QImage::Format_RGB32, FreePixels, pixels.get());
    if (image.isNull()) {
        return {}; // the image did not take the pixels: they are freed here
    }
    static_cast<void>(pixels.release()); // now the image's, freed with its last copy
    return image;
}

QImage LoadScreenImage(const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    TPictureResult result = DecodePictureMemory(
        reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size()));
    return result.Ok() ? ToScreenImage(std::move(result.Picture)) : QImage();
}

} // namespace quintaro::ui
