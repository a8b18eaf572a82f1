// SPDX-License-Identifier: MIT
// The window's ways out: the website button, the help command, the banner,
// and the exit command. The opener records instead of starting a browser.
#include "form_fixture.h"
#include "test_registry.h"

#include "ui/desktop/links.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace quintaro;
using namespace quintaro::test;

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows that the
// test of the same name fetches with QFETCH.
class TFormLinksTest : public QObject {
    Q_OBJECT

private slots:
    void websiteButtonAndHelpCommand();
    void bannerOpensItsLink_data();
    void bannerOpensItsLink();
    void bannerLinkIsReadOnceAtStartUp();
    void exitCommandClosesWithoutAsking();
    void websiteCaptionShowsAmpersands();
    void linkTheDesktopDoesNotOpenIsTold_data();
    void linkTheDesktopDoesNotOpenIsTold();
};

namespace {

// Looks the box up by object name among the form's children, so a null result means the form is
// showing no report of an unopened link.
QMessageBox* UnopenedLinkBox(const QWidget& form) {
    return form.findChild<QMessageBox*>(QStringLiteral("UnopenedLinkBox"));
}

} // namespace

void TFormLinksTest::websiteButtonAndHelpCommand() {
    TFormFixture fixture;
    CHECKED(fixture.PutGoodBanner());
    fixture.Website = QStringLiteral("https://www.example.org/quintaro");
    const ui::TForm1& form = fixture.Start();
    QTest::mouseClick(Control<QPushButton>(form, "Button2"), Qt::LeftButton);
    Control<QAction>(form, "N3")->trigger();
    QCOMPARE(fixture.Opened, (QList<QUrl>{QUrl("https://www.example.org/quintaro"),
                                          QUrl("https://www.example.org/quintaro/docs/")}));
    QCOMPARE(UnopenedLinkBox(form), nullptr); // the desktop took both
}

void TFormLinksTest::bannerOpensItsLink_data() {
    QTest::addColumn<QByteArray>("file"); // empty name: no link file at all
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::newRow("web address") << QByteArray("https://ads.example.net/offer?id=7&x=1\n")
                                 << QList<QUrl>{QUrl("https://ads.example.net/offer?id=7&x=1")};
    // Only the first line is used, with the surrounding spaces and the CR trimmed; the second line
    // is never opened.
    QTest::newRow("CRLF and blanks") << QByteArray("  https://ads.example.net/  \r\nsecond line\n")
                                     << QList<QUrl>{QUrl("https://ads.example.net/")};
    // An absolute path is opened as a local-file URL, not as a web address.
    QTest::newRow("absolute document")
        << QByteArray("/usr/share/doc/offer.pdf")
        << QList<QUrl>{QUrl::fromLocalFile("/usr/share/doc/offer.pdf")};
    QTest::newRow("empty file") << QByteArray() << QList<QUrl>{};
    // A blank first line gives nothing, even though the next line holds an address, because no
    // later line is consulted.
    QTest::newRow("blank first line")
        << QByteArray(" \nhttps://ads.example.net/\n") << QList<QUrl>{};
    // Adding kBannerLinkMaxBytes characters to a real address pushes the line past the limit, so
    // the whole link is dropped instead of being cut short.
    QTest::newRow("oversized line")
        << QByteArray("https://ads.example.net/") + QByteArray(ui::kBannerLinkMaxBytes, 'a')
        << QList<QUrl>{};
}

void TFormLinksTest::bannerOpensItsLink() {
    QFETCH(QByteArray, file);
    QFETCH(QList<QUrl>, opened);
    TFormFixture fixture;
    CHECKED(fixture.PutGoodBanner());
    // The file is written for every row; the empty-file row writes zero bytes.
    CHECKED(fixture.WriteFile(QString::fromLatin1(ui::kBannerLinkFileName), file));
    const ui::TForm1& form = fixture.Start();
    QTest::mouseClick(Control<QWidget>(form, "Image2"), Qt::LeftButton);
    QCOMPARE(fixture.Opened, opened);
}

void TFormLinksTest::bannerLinkIsReadOnceAtStartUp() {
    TFormFixture fixture;
    CHECKED(fixture.PutGoodBanner());
    const QString linkFile = QString::fromLatin1(ui::kBannerLinkFileName);
    CHECKED(fixture.WriteFile(QStringLiteral("offer.html"), "<p>offer</p>"));
    // The link file names a document that already exists in the folder.
    CHECKED(fixture.WriteFile(linkFile, "offer.html\n"));
    const ui::TForm1& form = fixture.Start();
    // This rewrite happens after Start, so the click must still open offer.html; that proves the
    // link was read only once.
    CHECKED(fixture.WriteFile(linkFile, "https://later.example.net/\n"));
    QTest::mouseClick(Control<QWidget>(form, "Image2"), Qt::LeftButton);
    // A relative path is a document in the program's folder.
    QCOMPARE(fixture.Opened, QList<QUrl>{QUrl::fromLocalFile(fixture.FolderFile("offer.html"))});
}

void TFormLinksTest::exitCommandClosesWithoutAsking() {
    TFormFixture fixture;
    CHECKED(fixture.PutGoodBanner());
    const ui::TForm1& form = fixture.Start();
    QVERIFY(form.isVisible());
    // N4 hides the window at once: no question is shown, no error is recorded and nothing is
    // opened.
    Control<QAction>(form, "N4")->trigger();
    QVERIFY(!form.isVisible());
    QCOMPARE(fixture.Errors, QStringList());
    QCOMPARE(fixture.Opened, QList<QUrl>{});
}

void TFormLinksTest::websiteCaptionShowsAmpersands() {
    TFormFixture fixture;
    CHECKED(fixture.PutGoodBanner());
    fixture.Website = QStringLiteral("https://example.com/a&b");
    const ui::TForm1& form = fixture.Start();
    const auto* button = Control<QPushButton>(form, "Button2");
    // A lone & in a button caption marks a keyboard shortcut and is hidden, so the caption doubles
    // it, while the address that is opened keeps a single &.
    QCOMPARE(button->text(), QStringLiteral("https://example.com/a&&b"));
    // Control returns a const pointer here because the form is const, and mouseClick needs a
    // non-const one.
    QTest::mouseClick(const_cast<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(fixture.Opened, QList<QUrl>{QUrl("https://example.com/a&b")});
}

// Each way out, the desktop taking nothing: a box over the window says so and gives the address to
// select and copy. The banner without a link asks the desktop nothing, and says nothing.
void TFormLinksTest::linkTheDesktopDoesNotOpenIsTold_data() {
    QTest::addColumn<QString>("way"); // the control clicked, or the command triggered
    QTest::addColumn<QByteArray>("bannerLink");
    QTest::addColumn<QString>("address"); // empty: no box
    QTest::addColumn<QString>("words");
    // The three rows that go to a browser share this wording; a document row expects different
    // words.
    const QString browser = QStringLiteral("ни один браузер на этом компьютере не ответил");
    QTest::newRow("website button")
        << "Button2" << QByteArray() << "https://quintaro.example.com" << browser;
    QTest::newRow("help command") << "N3" << QByteArray() << "https://quintaro.example.com/docs/"
                                  << browser;
    QTest::newRow("banner, web address") << "Image2" << QByteArray("https://ads.example.net/?a=1")
                                         << "https://ads.example.net/?a=1" << browser;
    QTest::newRow("banner, document")
        << "Image2" << QByteArray("offer.pdf") << "offer.pdf"
        << QStringLiteral("ни одна программа на этом компьютере не ответила");
    // With no link the banner asks the desktop nothing, so the empty address expects no box.
    QTest::newRow("banner without a link") << "Image2" << QByteArray() << ""
                                           << "";
}

void TFormLinksTest::linkTheDesktopDoesNotOpenIsTold() {
    QFETCH(QString, way);
    QFETCH(QByteArray, bannerLink);
    QFETCH(QString, address);
    QFETCH(QString, words);
    TFormFixture fixture;
    CHECKED(fixture.PutGoodBanner());
    CHECKED(fixture.WriteFile(QString::fromLatin1(ui::kBannerLinkFileName), bannerLink));
    // The fixture's opener now refuses every request, which is what makes the box appear.
    fixture.DesktopOpens = false;
    const ui::TForm1& form = fixture.Start();
    // N3 is a command, while Button2 and Image2 are widgets, so looking for an action first picks
    // the right way to fire each one.
    if (auto* command = form.findChild<QAction*>(way)) {
        command->trigger();
    } else {
        QTest::mouseClick(form.findChild<QWidget*>(way), Qt::LeftButton);
    }
    QMessageBox* box = UnopenedLinkBox(form);
    if (address.isEmpty()) {
        QCOMPARE(box, nullptr);
        return;
    }
    QVERIFY(box != nullptr && box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("Quintaro"));
    // qt_msgbox_label is the object name QMessageBox gives its own text label.
    const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(text->text().contains(words));
    // A document by its full path, as the desktop writes paths.
    const QString shown = QUrl(address).isRelative()
                              ? QDir::toNativeSeparators(fixture.FolderFile(address))
                              : address;
    // The address must be the last line of the text, after a newline, so the user can select it by
    // itself.
    QVERIFY2(text->text().endsWith(u'\n' + shown), qPrintable(text->text()));
    QCOMPARE(text->textInteractionFlags(),
             Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QTest::keyClick(box, Qt::Key_Escape);
    // QTRY_VERIFY keeps processing events until the box is gone, so it also passes when the box is
    // removed only after the key event has been handled.
    QTRY_VERIFY(UnopenedLinkBox(form) == nullptr);
}

QUINTARO_TEST_MAIN(TFormLinksTest)
#include "test_form_links.moc"
