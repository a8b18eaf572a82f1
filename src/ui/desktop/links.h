// SPDX-License-Identifier: MIT
// The program's links to the desktop: the website, its help pages and the banner's target.
#pragma once

#include "ui/desktop/banner_link.h"

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace quintaro::ui {

// The help pages stand below the website address.
inline constexpr const char* kHelpPath = "/docs/";

// Hands a link to the desktop: false where nothing there took it. Replaceable, so tests record
// instead of launching a browser.
using TLinkOpener = std::function<bool(const QUrl&)>;

// Opens the link unless it is empty. Where the desktop does not take it (no browser answered, or
// no program for the document), a message box over owner says so and shows the address as text
// to select and copy, so that it can still be opened by hand.
void OpenLink(const TLinkOpener& opener, const QString& text, const QString& programFolder,
              QWidget* owner);

// The program's opener: the desktop's default handler for the link.
TLinkOpener DesktopOpener();

} // namespace quintaro::ui
