// SPDX-License-Identifier: MIT
// A decoded picture taken over as the image the screen keeps, without a copy.
#include "ui/pictures/screen_image.h"

#include "image/picture_decoder.h"

#include <QByteArray>
#include <QFile>
#include <QResource>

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

QImage StretchedImage(const QImage& picture, QSize size) {
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString PreparedStretchPath(const QString& resourcePath, QSize size) {
    const QString name = resourcePath.mid(resourcePath.lastIndexOf(u'/') + 1);
    return QStringLiteral(":/stretched/%1-%2x%3").arg(name).arg(size.width()).arg(size.height());
}

QImage PreparedStretch(const QString& resourcePath, QSize size, QImage::Format format) {
    const QResource prepared(PreparedStretchPath(resourcePath, size));
    const qsizetype rowBytes = qsizetype(size.width()) * qsizetype(sizeof(std::uint32_t));
    // A compressed resource would have to be unpacked into memory of its own first.
    if (!prepared.isValid() || prepared.compressionAlgorithm() != QResource::NoCompression ||
        size.isEmpty() || prepared.size() != rowBytes * size.height()) {
        return {};
    }
    return QImage(prepared.data(), size.width(), size.height(), rowBytes, format);
}

} // namespace quintaro::ui
