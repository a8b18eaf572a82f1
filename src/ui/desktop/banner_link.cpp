// SPDX-License-Identifier: MIT
// The banner link file beside the program, on the toolkit's core alone.
#include "ui/desktop/banner_link.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace quintaro::ui {

namespace {

// A line that is not clean text (bytes that are no UTF-8, control characters
// such as NUL) is no link: opening it would hand the desktop a garbage path.
QString LinkText(const QByteArray& line) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = QString(utf8(line)).trimmed();
    const bool control = std::any_of(text.begin(), text.end(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; });
    return utf8.hasError() || control ? QString() : text;
}

} // namespace

QString ReadBannerLink(const QString& path) {
    // Opening a pipe or a device would block start-up or read without end:
    // only a regular file can hold a link.
    if (!QFileInfo(path).isFile()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // One byte more than the cap tells an oversized line from one that fits.
    const QByteArray head = file.read(kBannerLinkMaxBytes + 1);
    const qsizetype lineEnd = head.indexOf('\n');
    if (lineEnd < 0 && head.size() > kBannerLinkMaxBytes) {
        return {};
    }
    return LinkText(lineEnd < 0 ? head : head.left(lineEnd));
}

QUrl LinkUrl(const QString& text, const QString& programFolder) {
    if (text.isEmpty()) {
        return {};
    }
    return QUrl::fromUserInput(text, programFolder, QUrl::AssumeLocalFile);
}

} // namespace quintaro::ui
