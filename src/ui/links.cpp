#include "ui/links.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>

namespace quintaro::ui {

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
    return QString::fromUtf8(lineEnd < 0 ? head : head.left(lineEnd)).trimmed();
}

QUrl LinkUrl(const QString& text, const QString& programFolder) {
    if (text.isEmpty()) {
        return {};
    }
    return QUrl::fromUserInput(text, programFolder, QUrl::AssumeLocalFile);
}

void OpenLink(const TLinkOpener& opener, const QString& text, const QString& programFolder) {
    const QUrl url = LinkUrl(text, programFolder);
    if (url.isValid() && opener) {
        opener(url);
    }
}

TLinkOpener DesktopOpener() {
    return [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

} // namespace quintaro::ui
