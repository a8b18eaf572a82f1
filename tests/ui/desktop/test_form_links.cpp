// SPDX-License-Identifier: MIT
// The window's ways out: the website button, the help command, the banner,
// and the exit command. The opener records instead of starting a browser.
#include "form_fixture.h"
#include "test_registry.h"

#include "ui/desktop/links.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTest>

using namespace quintaro;
using namespace quintaro::test;

class TFormLinksTest : public QObject {
    Q_OBJECT

private slots:
    void websiteButtonAndHelpCommand();
    void bannerOpensItsLink_data();
    void bannerOpensItsLink();
    void bannerLinkIsReadOnceAtStartUp();
    void exitCommandClosesWithoutAsking();
    void websiteCaptionShowsAmpersands();
};

void TFormLinksTest::websiteButtonAndHelpCommand() {
    TFormFixture fixture;
    CHECKED(fixture.PutGoodBanner());
    fixture.Website = QStringLiteral("https://www.example.org/quintaro");
    const ui::TForm1& form = fixture.Start();
    QTest::mouseClick(Control<QPushButton>(form, "Button2"), Qt::LeftButton);
    Control<QAction>(form, "N3")->trigger();
    QCOMPARE(fixture.Opened, (QList<QUrl>{QUrl("https://www.example.org/quintaro"),
                                          QUrl("https://www.example.org/quintaro/docs/")}));
}

void TFormLinksTest::bannerOpensItsLink_data() {
    QTest::addColumn<QByteArray>("file"); // empty name: no link file at all
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::newRow("web address") << QByteArray("https://ads.example.net/offer?id=7&x=1\n")
                                 << QList<QUrl>{QUrl("https://ads.example.net/offer?id=7&x=1")};
    QTest::newRow("CRLF and blanks") << QByteArray("  https://ads.example.net/  \r\nsecond line\n")
                                     << QList<QUrl>{QUrl("https://ads.example.net/")};
    QTest::newRow("absolute document")
        << QByteArray("/usr/share/doc/offer.pdf")
        << QList<QUrl>{QUrl::fromLocalFile("/usr/share/doc/offer.pdf")};
    QTest::newRow("empty file") << QByteArray() << QList<QUrl>{};
    QTest::newRow("blank first line")
        << QByteArray(" \nhttps://ads.example.net/\n") << QList<QUrl>{};
    QTest::newRow("oversized line")
        << QByteArray("https://ads.example.net/") + QByteArray(ui::kBannerLinkMaxBytes, 'a')
        << QList<QUrl>{};
}

void TFormLinksTest::bannerOpensItsLink() {
    QFETCH(QByteArray, file);
    QFETCH(QList<QUrl>, opened);
    TFormFixture fixture;
    CHECKED(fixture.PutGoodBanner());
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
    CHECKED(fixture.WriteFile(linkFile, "offer.html\n"));
    const ui::TForm1& form = fixture.Start();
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
    QCOMPARE(button->text(), QStringLiteral("https://example.com/a&&b"));
    QTest::mouseClick(const_cast<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(fixture.Opened, QList<QUrl>{QUrl("https://example.com/a&b")});
}

QUINTARO_TEST_MAIN(TFormLinksTest)
#include "test_form_links.moc"
