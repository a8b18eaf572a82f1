// SPDX-License-Identifier: MIT
// The window's helpers on their own: the banner link file, what a link text
// opens, whether a display is named at all, and which font family a face asks
// for.
#include "test_registry.h"
#include "ui/desktop/display_guard.h"
#include "ui/desktop/links.h"
#include "ui/kit/fonts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace quintaro;

namespace {

// Never made on disk: linkUrl only hands it over as the folder that relative link texts are taken
// from, so "docs/offer.pdf" must come back as this folder plus "/docs/offer.pdf".
QString ProgramFolder() {
    return QDir::rootPath() + QStringLiteral("program");
}

} // namespace

// One object serves every case, so FFolder and whatever a case leaves in it, such as the folder
// and pipe of unreadableLinkFiles, stay until the whole class ends.
class TWindowHelpersTest : public QObject {
    Q_OBJECT

private slots:
    void readBannerLink_data();
    void readBannerLink();
    void unreadableLinkFiles();
    void linkUrl_data();
    void linkUrl();
    void emptyLinkOpensNothing();
    void displayNamed_data();
    void displayNamed();
    void faceFamilies_data();
    void faceFamilies();

private:
    QTemporaryDir FFolder;
};

// Only the first line counts, with blanks around it trimmed; a first line that is empty, not
// UTF-8, or holds a NUL or a control character gives an empty link. longest is exactly
// kBannerLinkMaxBytes bytes: that many read back whole, with or without a newline after them,
// while one byte more empties the result, even when a good line follows.
void TWindowHelpersTest::readBannerLink_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("link");
    const QByteArray longest(ui::kBannerLinkMaxBytes, 'x');
    QTest::newRow("one line") << QByteArray("https://a.example/") << QString("https://a.example/");
    QTest::newRow("first of two") << QByteArray("https://a.example/\nhttps://b.example/\n")
                                  << QString("https://a.example/");
    QTest::newRow("CRLF") << QByteArray("https://a.example/\r\n") << QString("https://a.example/");
    QTest::newRow("surrounding blanks")
        << QByteArray("\t https://a.example/ \n") << QString("https://a.example/");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("empty first line") << QByteArray("\nhttps://a.example/") << QString();
    QTest::newRow("UTF-8 path") << QByteArray("/srv/реклама.pdf\n") << QString("/srv/реклама.pdf");
    QTest::newRow("longest line") << longest << QString::fromLatin1(longest);
    QTest::newRow("longest line and newline") << longest + '\n' << QString::fromLatin1(longest);
    QTest::newRow("line over the cap") << longest + 'x' << QString();
    QTest::newRow("bytes that are no UTF-8") << QByteArray("\xff\xd8\xff\xe0JFIF\n") << QString();
    // The explicit 21 keeps the NUL and what follows: 18 bytes of address, then NUL, 'x' and
    // newline. A plain C string would end at the NUL and the row would test nothing.
    QTest::newRow("NUL inside") << QByteArray("https://a.example/\0x\n", 21) << QString();
    QTest::newRow("control character") << QByteArray("https://a\x1b.example/") << QString();
    QTest::newRow("line over the cap, then more") << longest + "x\nhttps://a.example/" << QString();
}

void TWindowHelpersTest::readBannerLink() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, link);
    // Every row writes the same path, so Truncate is what keeps a longer earlier row's bytes from
    // trailing this row's.
    const QString path = FFolder.filePath(QStringLiteral("link.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    QCOMPARE(ui::ReadBannerLink(path), link);
}

// Each source that is no readable regular file, the empty path included, gives an empty link
// rather than a failure.
void TWindowHelpersTest::unreadableLinkFiles() {
    QCOMPARE(ui::ReadBannerLink(FFolder.filePath(QStringLiteral("missing.txt"))), QString());
    QVERIFY(QDir(FFolder.path()).mkdir(QStringLiteral("folder.txt")));
    QCOMPARE(ui::ReadBannerLink(FFolder.filePath(QStringLiteral("folder.txt"))), QString());
    QCOMPARE(ui::ReadBannerLink(QString()), QString());
#ifdef _WIN32
    // Windows keeps its pipes out of the file system; its device that stands for a file is NUL.
    QCOMPARE(ui::ReadBannerLink(QStringLiteral("NUL")), QString());
#else
    // A pipe with no writer would block the reader for good.
    const QString pipe = FFolder.filePath(QStringLiteral("pipe.txt"));
    // The pipe is made with owner read and write, so the open itself is allowed and only a
    // blocking read could hang the case.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(ui::ReadBannerLink(pipe), QString());
    // A device that never ends: the empty result shows that its endless NULs are not taken as a
    // line.
    QCOMPARE(ui::ReadBannerLink(QStringLiteral("/dev/zero")), QString());
#endif
}

void TWindowHelpersTest::linkUrl_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("web address") << QString("https://quintaro.example.com/docs/")
                                 << QUrl("https://quintaro.example.com/docs/");
    QTest::newRow("query kept") << QString("http://a.example/?q=1&r=2")
                                << QUrl("http://a.example/?q=1&r=2");
    QTest::newRow("absolute path")
        << QString("/opt/offer.pdf") << QUrl::fromLocalFile("/opt/offer.pdf");
    // A folder absolute on every system: on Windows a path needs its drive.
    QTest::newRow("relative path")
        << QString("docs/offer.pdf") << QUrl::fromLocalFile(ProgramFolder() + "/docs/offer.pdf");
    QTest::newRow("empty") << QString() << QUrl();
}

// Web addresses come back as they are, query and all; a path becomes a local-file URL, a relative
// one resolved from ProgramFolder.
void TWindowHelpersTest::linkUrl() {
    QFETCH(QString, text);
    QFETCH(QUrl, url);
    QCOMPARE(ui::LinkUrl(text, ProgramFolder()), url);
}

void TWindowHelpersTest::emptyLinkOpensNothing() {
    QList<QUrl> opened;
    // Records each URL instead of opening it and reports success, so the count of calls shows what
    // OpenLink asked for: none for the empty text, exactly one for the address.
    const ui::TLinkOpener recorder = [&opened](const QUrl& url) {
        opened.append(url);
        return true;
    };
    ui::OpenLink(recorder, QString(), FFolder.path(), nullptr);
    QCOMPARE(opened, QList<QUrl>{});
    ui::OpenLink(recorder, QStringLiteral("https://a.example/"), FFolder.path(), nullptr);
    QCOMPARE(opened, QList<QUrl>{QUrl("https://a.example/")});
}

void TWindowHelpersTest::displayNamed_data() {
    QTest::addColumn<QByteArray>("variable"); // empty: none set
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("named");
    QTest::newRow("nothing") << QByteArray() << QByteArray() << false;
    QTest::newRow("X display") << QByteArray("DISPLAY") << QByteArray(":0") << true;
    QTest::newRow("empty X display") << QByteArray("DISPLAY") << QByteArray() << false;
    QTest::newRow("Wayland") << QByteArray("WAYLAND_DISPLAY") << QByteArray("wayland-0") << true;
    QTest::newRow("platform") << QByteArray("QT_QPA_PLATFORM") << QByteArray("offscreen") << true;
}

// All three variables are cleared first, so only the row's one variable can make a display named;
// the two results are read before anything is put back.
void TWindowHelpersTest::displayNamed() {
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(bool, named);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        qunsetenv(name);
    }
    if (!variable.isEmpty()) {
        qputenv(variable.constData(), value);
    }
    const bool result = ui::DisplayNamed();
    const bool missing = ui::DisplayMissing();
    qunsetenv(variable.constData());
    // Only QT_QPA_PLATFORM is restored: DISPLAY and WAYLAND_DISPLAY stay unset for the cases that
    // follow.
    qputenv("QT_QPA_PLATFORM", platform);
    QCOMPARE(result, named);
    // Only X11 and Wayland stop for want of a display; Windows always has its desktop.
    QCOMPARE(missing, ui::kDisplayIsNamed && !named);
#ifdef Q_OS_WIN
    QVERIFY(!missing);
#endif
}

void TWindowHelpersTest::faceFamilies_data() {
    QTest::addColumn<int>("face");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("families");
    const auto row = [](const char* name, ui::TFace face, const QStringList& installed,
                        const QStringList& families) {
        QTest::newRow(name) << int(face) << installed << families;
    };
    const QStringList free{"DejaVu Sans", "Liberation Sans", "Liberation Sans Narrow", "Carlito"};
    row("stand-in only", ui::TFace::ArialNarrow, free, {"Liberation Sans Narrow"});
    row("Candara's stand-in", ui::TFace::Candara, free, {"Carlito"});
    row("MS Sans Serif's stand-in", ui::TFace::MsSansSerif, free, {"Liberation Sans"});
    row("designed and stand-in", ui::TFace::Arial, {"Liberation Sans", "Arial"}, {"Arial"});
    row("designed only", ui::TFace::Candara, {"Candara"}, {"Candara"});
    row("names in another case", ui::TFace::ArialNarrow, {"liberation sans narrow"},
        {"Liberation Sans Narrow"});
    // The narrow face is no stand-in for plain Arial.
    row("only a neighbour", ui::TFace::Arial, {"Liberation Sans Narrow"},
        {"Arial", "Liberation Sans"});
    row("neither", ui::TFace::Candara, {"DejaVu Sans"}, {"Candara", "Carlito"});
    row("no fonts at all", ui::TFace::ArialNarrow, {}, {"Arial Narrow", "Liberation Sans Narrow"});
}

void TWindowHelpersTest::faceFamilies() {
    QFETCH(int, face);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, families);
    // The face travels through the table as an int, its column's type, and is turned back into
    // ui::TFace here.
    QCOMPARE(ui::FaceFamilies(ui::TFace(face), installed), families);
}

QUINTARO_TEST_GUILESS_MAIN(TWindowHelpersTest)
#include "test_window_helpers.moc"
