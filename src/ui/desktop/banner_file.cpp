// SPDX-License-Identifier: MIT
// The banner picture beside the program, read and decoded at start-up.
#include "ui/desktop/banner_file.h"

#include "image/picture_decoder.h"
#include "ui/pictures/screen_image.h"

#include <QFile>
#include <QFileInfo>
#include <QResource>

#include <filesystem>
#include <utility>

namespace quintaro::ui {

namespace {

QString Reason(const TPictureResult& result) {
    return QString::fromLocal8Bit(result.Reason);
}

TBannerLoad Failed(TBannerStatus status, const QString& message) {
    return {status, {}, message};
}

TBannerLoad CannotOpen(const QString& path, const QString& reason) {
    return Failed(TBannerStatus::CannotOpen,
                  QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason));
}

TBannerLoad CannotDecode(const QString& path, const TPictureResult& result) {
    return Failed(TBannerStatus::CannotDecode,
                  QStringLiteral("Cannot show picture \"%1\". %2").arg(path, Reason(result)));
}

// A pipe or a device under the banner's name would block the start-up or
// never end; only plain files (and folders, which the decoder refuses with
// the system's reason) are read.
bool IsSpecialFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

// The path as the system names files: in UTF-16 on Windows, whatever the
// code page, and in the file system's encoding elsewhere.
std::filesystem::path SystemPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// The banner as shipped, the picture its prepared stretches were made from.
const QString kShippedBanner = QStringLiteral(":/stretched/bnr.jpg");

// The prepared stretch, when the file holds the shipped banner byte for byte; a null image for any
// other file, which is then decoded as always. Only a file of the shipped size is read here.
QImage PreparedShippedBanner(const QString& path, QSize shownAt) {
    const QImage prepared = PreparedStretch(kShippedBanner, shownAt);
    const QResource shipped(kShippedBanner);
    if (prepared.isNull() || !shipped.isValid() ||
        QFileInfo(path).size() != shipped.uncompressedSize()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll() == shipped.uncompressedData() ? prepared : QImage();
}

} // namespace

TBannerLoad LoadBannerFile(const QString& path, QSize shownAt) {
    if (IsSpecialFile(path)) {
        return CannotOpen(path, QStringLiteral("Not a regular file"));
    }
    if (const QImage prepared = PreparedShippedBanner(path, shownAt); !prepared.isNull()) {
        return {TBannerStatus::Loaded, prepared, {}};
    }
    TPictureResult result = DecodePictureFile(SystemPath(path));
    if (result.Status == TPictureStatus::CannotOpen) {
        return CannotOpen(path, Reason(result));
    }
    if (!result.Ok()) {
        return CannotDecode(path, result);
    }
    const QImage picture = ToScreenImage(std::move(result.Picture));
    if (picture.isNull()) {
        return CannotDecode(path, result);
    }
    return {TBannerStatus::Loaded, picture, {}};
}

} // namespace quintaro::ui
