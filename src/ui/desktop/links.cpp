// SPDX-License-Identifier: MIT
// The program's links to the desktop: the website, its help pages and the banner's target.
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
