/*
 * Loads the banner picture from a JPEG file into a QImage, or says why it could not. A file that
 * cannot be opened and one that cannot be decoded give different statuses, and each message names
 * the path and the decoder's reason.
 */
#include "ui/banner_file.h"

#include "image/jpeg_decoder.h"
#include "ui/jpeg_picture.h"

#include <QFile>

namespace quintaro::ui {

namespace {

QString Reason(const TJpegResult& result) {
    return QString::fromLocal8Bit(result.Reason);
}

TBannerLoad CannotOpen(const QString& path, const TJpegResult& result) {
    return {TBannerStatus::CannotOpen,
            {},
            QStringLiteral("Cannot open file \"%1\". %2").arg(path, Reason(result))};
}

TBannerLoad CannotDecode(const QString& path, const TJpegResult& result) {
    return {TBannerStatus::CannotDecode,
            {},
            QStringLiteral("Cannot show picture \"%1\". %2").arg(path, Reason(result))};
}

} // namespace

TBannerLoad LoadBannerFile(const QString& path) {
    // The path is turned into the file system's own encoding before the decoder opens it.
    const TJpegResult result = DecodeJpegFile(QFile::encodeName(path).toStdString());
    if (result.Status == TJpegStatus::CannotOpen) {
        return CannotOpen(path, result);
    }
    if (!result.Ok()) {
        return CannotDecode(path, result);
    }
    const QImage picture = ToQImage(result.Picture);
    // A picture that decodes but cannot be turned into a QImage is reported as undecodable too.
    if (picture.isNull()) {
        return CannotDecode(path, result);
    }
    return {TBannerStatus::Loaded, picture, {}};
}

} // namespace quintaro::ui
