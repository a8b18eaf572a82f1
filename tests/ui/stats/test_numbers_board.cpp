// SPDX-License-Identifier: MIT
// The statistics window's numbers read at a glance: their smallest figures stand ten pixels
// high, white on every face at the contrast small text needs (WCAG's 4.5 : 1), each mark's
// frame stands out from every face (3 : 1, as WCAG asks of a drawn part, and by its hue), and
// the widest figures stay whole inside the marks' ring of the smallest cell the board makes.
#include "test_registry.h"

#include "game/wheel_table.h"
#include "ui/stats/number_colours.h"
#include "ui/stats/numbers_board.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace quintaro;

namespace {

// WCAG 2's relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double Contrast(const QColor& one, const QColor& other) {
    const double first = Luminance(one);
    const double second = Luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// How far apart two colours' hues lie on the colour wheel, in degrees; 360 where either is a
// grey, which no hue of the other can be taken for.
int HueDistance(const QColor& one, const QColor& other) {
    if (one.hsvHue() < 0 || other.hsvHue() < 0) {
        return 360;
    }
    const int apart = std::abs(one.hsvHue() - other.hsvHue());
    return std::min(apart, 360 - apart);
}

// The smallest rectangle round every pixel of the picture that is not the face's colour.
QRect Drawn(const QImage& picture, const QColor& face) {
    QRect drawn;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != face) {
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    return drawn;
}

} // namespace

class TNumbersBoardTest : public QObject {
    Q_OBJECT

private slots:
    void smallFiguresStandTenPixelsHigh();
    void figuresAndFramesStandOutOnEveryFace_data();
    void figuresAndFramesStandOutOnEveryFace();
    void widestFiguresStayWholeInTheLeastCell_data();
    void widestFiguresStayWholeInTheLeastCell();
};

void TNumbersBoardTest::smallFiguresStandTenPixelsHigh() {
    const QFontMetrics figures(ui::TNumberCell::FiguresFont());
    QVERIFY(figures.tightBoundingRect(QStringLiteral("0123456789")).height() >= 10);
}

void TNumbersBoardTest::figuresAndFramesStandOutOnEveryFace_data() {
    QTest::addColumn<QColor>("face");
    QTest::newRow("green") << ui::kNumberColours.Face(TTileColour::Green);
    QTest::newRow("red") << ui::kNumberColours.Face(TTileColour::Red);
    QTest::newRow("black") << ui::kNumberColours.Face(TTileColour::Black);
}

void TNumbersBoardTest::figuresAndFramesStandOutOnEveryFace() {
    QFETCH(QColor, face);
    const ui::TNumberColours& colours = ui::kNumberColours;
    QVERIFY2(Contrast(colours.Figures, face) >= 4.5,
             qPrintable(QString::number(Contrast(colours.Figures, face))));
    // Bright enough, and of a hue of its own: a light green frame is bright enough on the green
    // zero, and still hard to see there.
    for (const QColor& frame : {colours.MostSeenFrame, colours.LongestAbsentFrame}) {
        QVERIFY2(Contrast(frame, face) >= 3.0, qPrintable(frame.name()));
        QVERIFY2(HueDistance(frame, face) >= 45, qPrintable(frame.name()));
    }
}

void TNumbersBoardTest::widestFiguresStayWholeInTheLeastCell_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("36, red") << 36;
    QTest::newRow("10, black") << 10;
}

// Clipped at the ring, a figure would run up to its edge: the widest ones keep clear of it.
void TNumbersBoardTest::widestFiguresStayWholeInTheLeastCell() {
    QFETCH(int, number);
    ui::TNumberCell cell(nullptr, number);
    cell.resize(cell.minimumSizeHint());
    cell.Show({88, 88}, {});
    const QImage picture = cell.grab().toImage();
    const QRect drawn = Drawn(picture, ui::kNumberColours.Face(WheelEntry(number).TileColour));
    const QRect inside = cell.TextArea().adjusted(1, 1, -1, -1);
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(inside.contains(drawn), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                    .arg(drawn.x())
                                                    .arg(drawn.y())
                                                    .arg(drawn.width())
                                                    .arg(drawn.height())
                                                    .arg(cell.width())
                                                    .arg(cell.height())));
}

QUINTARO_TEST_MAIN(TNumbersBoardTest)
#include "test_numbers_board.moc"
