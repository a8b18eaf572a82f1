// SPDX-License-Identifier: MIT
// The window to the pixel: grabs of the started window, of it after a few results and of it
// resized, against grabs of the same states checked in beside this test. Start-up work may be
// moved, cached or skipped, but what the user sees must stay what it was.
//
// A grab that differs from its reference, or has none, is written to window-grabs/ in the
// working folder, to look at or, where the change is meant, to check in.
#include "form_fixture.h"
#include "test_registry.h"

#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <array>
#include <vector>

Q_DECLARE_METATYPE(std::vector<int>)

using namespace quintaro;
using namespace quintaro::test;

namespace {

// Twelve results, zero, reds and blacks among them: the history line, the tallies with their
// percentage column, the probability lines and the advisor's greeting on yellow are all shown.
const std::vector<int> kResults{0, 32, 15, 19, 4, 21, 2, 25, 17, 34, 6, 27};

// Larger than the window was built: the background alone follows, stretched anew.
constexpr QSize kLarger(1200, 700);
// Smaller than the background's own size by more than half in width: the picture shrinks.
constexpr QSize kSmaller(480, 300);

QDir ReferenceFolder() {
    return QDir(QStringLiteral(QUINTARO_REFERENCE_GRABS_DIR));
}

// The references were drawn with the free stand-in faces; a desktop with a designed face draws
// other glyphs, rightly.
bool DrawsTheFreeFaces() {
    constexpr std::array kDesigned{"Arial", "Arial Narrow", "Candara", "MS Sans Serif"};
    for (const char* family : kDesigned) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            return false;
        }
    }
    return true;
}

// Counts the pixels that differ; 0 when the pictures are the same, -1 when their sizes differ.
long DifferingPixels(const QImage& expected, const QImage& actual) {
    const QImage a = expected.convertToFormat(QImage::Format_RGB32);
    const QImage b = actual.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size()) {
        return -1;
    }
    long differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            differing += rowA[x] != rowB[x] ? 1 : 0;
        }
    }
    return differing;
}

void KeepForALook(const QImage& grab, const QString& state) {
    QDir here;
    here.mkpath(QStringLiteral("window-grabs"));
    const QString file =
        here.absoluteFilePath(QStringLiteral("window-grabs/") + state + QStringLiteral(".png"));
    grab.save(file, "PNG");
    qInfo() << "the grab is in" << file;
}

} // namespace

class TFormPixelsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void matchesItsReference_data();
    void matchesItsReference();
};

void TFormPixelsTest::initTestCase() {
#ifdef Q_OS_WIN
    QSKIP("the references are Fusion's controls and FreeType's glyphs");
#endif
    if (!DrawsTheFreeFaces()) {
        QSKIP("this desktop has a designed face: its glyphs are not the references' ones");
    }
}

void TFormPixelsTest::matchesItsReference_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<std::vector<int>>("results");
    QTest::addColumn<QSize>("size");
    QTest::newRow("started") << QStringLiteral("started") << std::vector<int>{} << QSize();
    QTest::newRow("results") << QStringLiteral("results") << kResults << QSize();
    QTest::newRow("larger") << QStringLiteral("larger") << kResults << kLarger;
    QTest::newRow("smaller") << QStringLiteral("smaller") << kResults << kSmaller;
}

void TFormPixelsTest::matchesItsReference() {
    QFETCH(QString, state);
    QFETCH(std::vector<int>, results);
    QFETCH(QSize, size);
    TFormFixture fixture;
    // The program's own banner, so that its picture is drawn as the user sees it.
    CHECKED(fixture.CopyPicture(QStringLiteral("bnr.jpg"), QStringLiteral("bnr.jpg")));
    ui::TForm1& form = fixture.Start();
    QVERIFY2(fixture.Errors.isEmpty(), qPrintable(fixture.Errors.join(u'\n')));
    ClickTiles(form, results);
    if (size.isValid()) {
        form.resize(size);
    }
    QCoreApplication::processEvents();
    const QImage grab = form.grab().toImage();
    const QImage reference(ReferenceFolder().filePath(state + QStringLiteral(".png")));
    const long differing = reference.isNull() ? -1 : DifferingPixels(reference, grab);
    if (differing != 0) {
        KeepForALook(grab, state);
    }
    QVERIFY2(!reference.isNull(), qPrintable(QStringLiteral("no reference grab ") + state));
    QVERIFY2(differing != -1, "the window's size changed");
    QCOMPARE(differing, 0L);
}

QUINTARO_TEST_MAIN(TFormPixelsTest)
#include "test_form_pixels.moc"
