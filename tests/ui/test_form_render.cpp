// SPDX-License-Identifier: MIT
// What the window really paints: the board's colours, the indicator after an
// advice, the highlighted advisor box and the Cyrillic captions' ink.
#include "form_fixture.h"
#include "test_registry.h"

#include <QImage>
#include <QLabel>
#include <QTest>

using namespace quintaro;
using namespace quintaro::test;

namespace {

// A point well inside a control, clear of its border and its centred caption.
QPoint NearCorner(const QWidget& form, const char* name) {
    const auto* control = Control<QWidget>(form, name);
    return control->mapTo(&form, QPoint(6, 6));
}

QColor PixelAt(const QImage& image, QPoint point) {
    return image.pixelColor(point);
}

QImage Grab(QWidget& form) {
    return form.grab().toImage();
}

} // namespace

class TFormRenderTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void boardColours_data();
    void boardColours();
    void indicatorAfterAnAdvice();
    void captionsHaveInk();
};

void TFormRenderTest::boardColours_data() {
    QTest::addColumn<QByteArray>("tile");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("zero") << QByteArray("Panel2") << Rgb(0x008000);
    QTest::newRow("1 red") << QByteArray("Panel5") << Rgb(0xFF0000);
    QTest::newRow("2 black") << QByteArray("Panel4") << Rgb(0x000000);
    QTest::newRow("11 black") << QByteArray("Panel13") << Rgb(0x000000);
    QTest::newRow("12 red") << QByteArray("Panel12") << Rgb(0xFF0000);
    QTest::newRow("36 red") << QByteArray("Panel36") << Rgb(0xFF0000);
    QTest::newRow("board") << QByteArray("Panel1") << Rgb(0x008000);
}

void TFormRenderTest::boardColours() {
    QFETCH(QByteArray, tile);
    QFETCH(QColor, colour);
    const QImage image = Grab(Form());
    QPoint point = NearCorner(Form(), tile.constData());
    if (tile == "Panel1") {
        // Below the bottom row of tiles, above the history line.
        point = Control<QWidget>(Form(), "Panel1")->mapTo(&Form(), QPoint(400, 171));
    }
    QCOMPARE(PixelAt(image, point), colour);
}

void TFormRenderTest::indicatorAfterAnAdvice() {
    ui::TForm1& form = Form();
    const auto* bar = Control<QLabel>(form, "Panel39");
    // Inside the square's free place, clear of the bar's centred caption.
    const QPoint freeSpot = bar->mapTo(&form, QPoint(78, 6));
    const QPoint rightEnd = bar->mapTo(&form, QPoint(bar->width() - 8, 6));
    const QImage start = Grab(form);
    QCOMPARE(PixelAt(start, freeSpot), Rgb(0xC0C0C0));
    // The square's single-line border is black, not the caption's yellow.
    QCOMPARE(PixelAt(start, bar->mapTo(&form, QPoint(72, 20))), Rgb(0x000000));

    // Three reds at 60: bet on black, and on 19-36, so the square docks right.
    ClickTiles(form, {1, 3, 5});
    const QImage image = Grab(form);
    QCOMPARE(PixelAt(image, rightEnd), Rgb(0x000000));
    QCOMPARE(PixelAt(image, freeSpot), Rgb(0xC0C0C0));

    // A new game of five blacks: bet on red, docked at the left end.
    QTest::mouseClick(Control<QWidget>(form, "Button3"), Qt::LeftButton);
    ClickTiles(form, {20, 22, 24, 26, 28});
    const QImage red = Grab(form);
    QCOMPARE(PixelAt(red, bar->mapTo(&form, QPoint(8, 6))), Rgb(0xFF0000));
}

void TFormRenderTest::captionsHaveInk() {
    // The Cyrillic caption of the reset button must come out as glyphs, not as
    // blank space: some pixels along its middle differ from the button's face.
    ui::TForm1& form = Form();
    const auto* button = Control<QWidget>(form, "Button3");
    const QImage image = Grab(form);
    const QPoint origin = button->mapTo(&form, QPoint(0, button->height() / 2));
    const QColor face = PixelAt(image, button->mapTo(&form, QPoint(8, button->height() / 2)));
    int inked = 0;
    for (int x = 0; x < button->width(); ++x) {
        inked += PixelAt(image, origin + QPoint(x, 0)) != face ? 1 : 0;
    }
    QVERIFY2(inked > 10, qPrintable(QString::number(inked)));
}

QUINTARO_TEST_MAIN(TFormRenderTest)
#include "test_form_render.moc"
