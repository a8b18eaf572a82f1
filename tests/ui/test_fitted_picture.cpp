// The pictures on their way to the screen: decoded pictures widened to the pixmap's own layout,
// and the background stretched once at its size, showing what a stretching label shows.
#include "test_registry.h"
#include "ui/fitted_picture.h"
#include "ui/jpeg_picture.h"

#include "shared/small_pictures.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>

using namespace quintaro;

namespace {

// The same resource feeds both the stretching label and the fitted control, so any difference in
// the pixels they show comes from how each one scales.
const QString kBackground = QStringLiteral(":/background.jpg");

using test::ColourPicture;
using test::GreyPicture;

// Builds the expected screen value from the decoded picture's pixel; qRgb gives an opaque alpha,
// matching what QImage::pixel returns for a Format_RGB32 image.
QRgb Sample(const TDecodedPicture& picture, int x, int y) {
    const test::TPixel pixel = test::PixelOf(picture, x, y);
    return qRgb(pixel.Red, pixel.Green, pixel.Blue);
}

// Grabs what the control draws and converts it to one format, so two controls are compared pixel
// for pixel whatever format the grab produced.
QImage Shown(QWidget& control) {
    return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TFittedPictureTest : public QObject {
    Q_OBJECT

private slots:
    void screenImageKeepsEveryPixel_data();
    void screenImageKeepsEveryPixel();
    void malformedPicturesGiveNoScreenImage_data();
    void malformedPicturesGiveNoScreenImage();
    void showsWhatAStretchingLabelShows_data();
    void showsWhatAStretchingLabelShows();
    void followsItsSize();
};

// One row per decoded layout: 1 channel takes the grey test picture and 3 channels the colour one.
void TFittedPictureTest::screenImageKeepsEveryPixel_data() {
    QTest::addColumn<int>("channels");
    QTest::newRow("grey") << 1;
    QTest::newRow("colour") << 3;
}

void TFittedPictureTest::screenImageKeepsEveryPixel() {
    QFETCH(int, channels);
    const TDecodedPicture picture = channels == 1 ? GreyPicture() : ColourPicture();
    const QImage image = ToScreenImage(picture);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(3, 2));
    // Walks all 3 x 2 pixels, so a shifted row, swapped channels or an unwidened grey sample shows
    // up as a mismatch at its own coordinate.
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            QCOMPARE(image.pixel(x, y), Sample(picture, x, y));
        }
    }
}

// Height is fixed at 2, so a well-formed picture needs width x 2 x channels samples: 3 x 2 x 3 =
// 18 against 17 given, and 3 x 2 x 1 = 6 against 7 given, while four channels is refused even with
// a full 24.
void TFittedPictureTest::malformedPicturesGiveNoScreenImage_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("samples");
    QTest::newRow("empty") << 0 << 3 << 0;
    QTest::newRow("four channels") << 3 << 4 << 24;
    QTest::newRow("samples missing") << 3 << 3 << 17;
    QTest::newRow("samples over") << 3 << 1 << 7;
}

void TFittedPictureTest::malformedPicturesGiveNoScreenImage() {
    QFETCH(int, width);
    QFETCH(int, channels);
    QFETCH(int, samples);
    // Every sample holds 9; only the shape of the picture matters here, never its content.
    const TDecodedPicture picture{width, 2, channels, std::vector<unsigned char>(samples, 9)};
    QVERIFY(ToScreenImage(picture).isNull());
}

void TFittedPictureTest::showsWhatAStretchingLabelShows_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("the window's client area") << QSize(999, 547);
    QTest::newRow("smaller") << QSize(321, 123);
    QTest::newRow("larger") << QSize(1200, 650);
}

// The label stretches the full decoded background to each size, and the fitted control must draw
// exactly the same pixels there.
void TFittedPictureTest::showsWhatAStretchingLabelShows() {
    QFETCH(QSize, size);
    QLabel label;
    label.setScaledContents(true);
    label.setPixmap(QPixmap::fromImage(LoadJpegResource(kBackground)));
    label.resize(size);
    ui::TFittedPicture fitted(nullptr, kBackground);
    fitted.resize(size);
    QVERIFY(fitted.hasScaledContents());
    QCOMPARE(Shown(fitted), Shown(label));
    // Held at the size it is shown, not at the picture's own 1000 x 626 beside a stretched copy.
    QCOMPARE(fitted.pixmap().size(), size);
}

// The pixmap exists only once the control has a size, and it then tracks every later size.
void TFittedPictureTest::followsItsSize() {
    ui::TFittedPicture fitted(nullptr, kBackground);
    QVERIFY(fitted.pixmap().isNull()); // nothing is decoded before the control has a size
    fitted.resize(400, 300);
    fitted.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fitted));
    QCOMPARE(fitted.pixmap().size(), QSize(400, 300));
    fitted.resize(640, 200);
    // QTRY_COMPARE keeps the event loop running until the pixmap matches, so the refit after a
    // resize may arrive through a later event rather than inside resize itself.
    QTRY_COMPARE(fitted.pixmap().size(), QSize(640, 200));
}

QUINTARO_TEST_MAIN(TFittedPictureTest)
#include "test_fitted_picture.moc"
