// SPDX-License-Identifier: MIT
// The program's links to the desktop: the website, its help pages and the banner's target.
#pragma once

#include "ui/desktop/banner_link.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace quintaro::ui {

// The help pages stand below the website address.
inline constexpr const char* kHelpPath = "/docs/";

// Hands a link to the desktop. Replaceable, so tests record instead of
// launching a browser.
using TLinkOpener = std::function<void(const QUrl&)>;

// Opens the link unless it is empty; the outcome is not examined.
void OpenLink(const TLinkOpener& opener, const QString& text, const QString& programFolder);

// The program's opener: the desktop's default handler for the link.
TLinkOpener DesktopOpener();

} // namespace quintaro::ui
