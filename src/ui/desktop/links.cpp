// SPDX-License-Identifier: MIT
#include "ui/desktop/links.h"

#include <QDesktopServices>

namespace quintaro::ui {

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
