// SPDX-License-Identifier: MIT
// The program's links to the desktop: the website, its help pages and the banner's target.
#include "ui/desktop/links.h"

#include "ui/kit/dialog_place.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QWidget>

namespace quintaro::ui {

namespace {

// A web page waits for a browser, a document for the program that opens its kind.
QString UnopenedText(const QUrl& url) {
    if (url.isLocalFile()) {
        return QString::fromUtf8("Документ не открылся: ни одна программа на этом компьютере не "
                                 "ответила.\n\nДокумент:\n") +
               QDir::toNativeSeparators(url.toLocalFile());
    }
    return QString::fromUtf8("Страница не открылась: ни один браузер на этом компьютере не "
                             "ответил.\n\nЕё адрес, чтобы открыть её вручную:\n") +
           url.toString();
}

void ShowUnopened(QWidget* owner, const QUrl& url) {
    const QString title = owner != nullptr ? owner->windowTitle() : QString();
    auto* box =
        new QMessageBox(QMessageBox::Warning, title, UnopenedText(url), QMessageBox::Ok, owner);
    box->setObjectName(QStringLiteral("UnopenedLinkBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Modal to the window without a loop of its own, as the program's other dialogs.
    PlaceDialog(*box);
    box->open();
}

} // namespace

void OpenLink(const TLinkOpener& opener, const QString& text, const QString& programFolder,
              QWidget* owner) {
    const QUrl url = LinkUrl(text, programFolder);
    if (url.isValid() && opener && !opener(url)) {
        ShowUnopened(owner, url);
    }
}

TLinkOpener DesktopOpener() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

} // namespace quintaro::ui
