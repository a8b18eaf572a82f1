#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace quintaro::ui {

// The file beside the executable whose first line is what a click on the
// banner opens: a web address with its scheme, or a document path.
inline constexpr const char* kBannerLinkFileName = "banner-link.txt";

// A link line longer than this is no link the banner can have: it is dropped
// rather than cut, since a cut address would open the wrong page.
inline constexpr qint64 kBannerLinkMaxBytes = 4096;

// The help pages stand below the website address.
inline constexpr const char* kHelpPath = "/docs/";

// Hands a link to the desktop. Replaceable, so tests record instead of
// launching a browser.
using TLinkOpener = std::function<void(const QUrl&)>;

// The banner link from its file: the first line, trimmed. A missing,
// unreadable or oversized file gives an empty link.
QString ReadBannerLink(const QString& path);

// What a link text opens: a web address as it stands, a path as a local
// document, relative paths taken from the program's folder. Empty text gives
// an empty URL, which opens nothing.
QUrl LinkUrl(const QString& text, const QString& programFolder);

// Opens the link unless it is empty; the outcome is not examined.
void OpenLink(const TLinkOpener& opener, const QString& text, const QString& programFolder);

// The program's opener: the desktop's default handler for the link.
TLinkOpener DesktopOpener();

} // namespace quintaro::ui
