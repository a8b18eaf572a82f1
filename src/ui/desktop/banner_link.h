// SPDX-License-Identifier: MIT
// The banner link file beside the program, on the toolkit's core alone.
#pragma once

#include <QString>
#include <QUrl>

namespace quintaro::ui {

// The banner link on its own, with nothing but the toolkit's core: the window reads it at
// start-up, and the link reader's fuzzer links it alone.

// The file beside the executable whose first line is what a click on the
// banner opens: a web address with its scheme, or a document path.
inline constexpr const char* kBannerLinkFileName = "banner-link.txt";

// A link line longer than this is no link the banner can have: it is dropped
// rather than cut, since a cut address would open the wrong page.
inline constexpr qint64 kBannerLinkMaxBytes = 4096;

// The banner link from its file: the first line, trimmed. A missing,
// unreadable or oversized file gives an empty link.
QString ReadBannerLink(const QString& path);

// What a link text opens: a web address as it stands, a path as a local
// document, relative paths taken from the program's folder. Empty text gives
// an empty URL, which opens nothing.
QUrl LinkUrl(const QString& text, const QString& programFolder);

} // namespace quintaro::ui
