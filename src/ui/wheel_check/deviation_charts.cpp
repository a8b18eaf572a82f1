// SPDX-License-Identifier: MIT
// The wheel check's two charts, drawn.
#include "ui/wheel_check/deviation_charts.h"

#include "game/wheel_layout.h"
#include "ui/kit/colours.h"
#include "ui/kit/tool_tips.h"
#include "ui/wheel_check/wheel_check_texts.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quintaro::ui {

namespace {

const QColor kAbove{0xE0, 0x60, 0x00};
const QColor kBelow{0x20, 0x60, 0xD0};
const QColor kFelt{0x00, 0x50, 0x00};

double Clamped(double z) {
    return std::clamp(z, -kChartDeviationLimit, kChartDeviationLimit);
}

// Clockwise from the top, in degrees as QPainter counts them (anticlockwise from three o'clock).
double PocketAngle(std::size_t place) {
    return 90.0 - 360.0 * (static_cast<double>(place) + 0.5) / kWheelSize;
}

QPointF OnCircle(QPointF centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::cos(radians), -radius * std::sin(radians));
}

// A cell's shade: white at no deviation, the full warm or cool colour at the chart's limit.
QColor Shade(double z) {
    const double t = std::fabs(Clamped(z)) / kChartDeviationLimit;
    const QColor& full = z > 0 ? kAbove : kBelow;
    const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return {mix(255, full.red()), mix(255, full.green()), mix(255, full.blue())};
}

// The wheel's radii, from the chart's size: the numbers' band outside, then the bars' band
// around the ring where a pocket's deviation is zero.
struct TWheelGeometry {
    QPointF Centre;
    double Outer;
    double Ring;
    double Reach; // a bar at the chart's limit
    double Band;  // the numbers' band

    explicit TWheelGeometry(const QSize& size)
        : Centre(size.width() / 2.0, size.height() / 2.0),
          Outer(std::min(size.width(), size.height()) / 2.0 - 2.0), Ring(Outer * 0.62),
          Reach(Outer * 0.24), Band(Outer - Ring - Reach) {}

    QRectF Circle(double radius) const {
        return {Centre.x() - radius, Centre.y() - radius, 2 * radius, 2 * radius};
    }
};

void DrawPocket(QPainter& painter, const TWheelGeometry& wheel, std::size_t place, double z) {
    const int number = kWheelOrder[place];
    const double angle = PocketAngle(place);
    QPainterPath wedge;
    wedge.moveTo(wheel.Centre);
    wedge.arcTo(wheel.Circle(wheel.Outer), angle - 180.0 / kWheelSize, 360.0 / kWheelSize);
    wedge.closeSubpath();
    QPainterPath hub;
    hub.addEllipse(wheel.Circle(wheel.Outer - wheel.Band));
    painter.setBrush(TileColour(WheelEntry(number).TileColour));
    painter.setPen(QPen(kWhite, 0.5));
    painter.drawPath(wedge.subtracted(hub));
    painter.setPen(kWhite);
    const QPointF label = OnCircle(wheel.Centre, wheel.Outer - wheel.Band / 2.0, angle);
    painter.drawText(
        QRectF(label.x() - wheel.Band, label.y() - wheel.Band / 2, 2 * wheel.Band, wheel.Band),
        Qt::AlignCenter, QString::number(number));
    const double bar = Clamped(z) / kChartDeviationLimit * wheel.Reach;
    painter.setPen(QPen(z >= 0 ? kAbove : kBelow, std::max(2.0, wheel.Outer * 0.05), Qt::SolidLine,
                        Qt::FlatCap));
    painter.drawLine(OnCircle(wheel.Centre, wheel.Ring, angle),
                     OnCircle(wheel.Centre, wheel.Ring + bar, angle));
}

// Dotted rings at two deviations either way, a solid one at none.
void DrawScale(QPainter& painter, const TWheelGeometry& wheel) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kWhite, 1.0, Qt::DotLine));
    for (const double rings : {-2.0, 2.0}) {
        painter.drawEllipse(wheel.Circle(wheel.Ring + rings / kChartDeviationLimit * wheel.Reach));
    }
    painter.setPen(QPen(kWhite, 1.0));
    painter.drawEllipse(wheel.Circle(wheel.Ring));
}

// A chart is a picture to a screen reader, its figures in its description.
QAccessibleInterface* ChartAccessible(const QString& className, QObject* object) {
    auto* chart = qobject_cast<TDeviationChart*>(object);
    return className.startsWith(u"quintaro::ui::TDeviation") && chart != nullptr
               ? new QAccessibleWidget(chart, QAccessible::Graphic)
               : nullptr;
}

} // namespace

TDeviationChart::TDeviationChart(QWidget* parent, const char* objectName,
                                 const char* accessibleName)
    : QWidget(parent) {
    setObjectName(QString::fromLatin1(objectName));
    setAccessibleName(QString::fromUtf8(accessibleName));
    // Reached by Tab, so that a screen reader reads its description.
    setFocusPolicy(Qt::TabFocus);
    setMinimumSize(160, 120);
    static const bool installed = (QAccessible::installFactory(&ChartAccessible), true);
    Q_UNUSED(installed);
}

void TDeviationChart::Show(const TDeviations& deviations, const QString& description) {
    FDeviations = deviations;
    setAccessibleDescription(description);
    setToolTip(WrappedTip(description));
    update();
}

TDeviationWheel::TDeviationWheel(QWidget* parent)
    : TDeviationChart(parent, "DeviationWheel", "Отклонения по колесу") {}

void TDeviationWheel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().window());
    const TWheelGeometry wheel(size());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFelt);
    painter.drawEllipse(wheel.Circle(wheel.Ring + wheel.Reach));
    QFont font = painter.font();
    font.setPixelSize(std::max(7, static_cast<int>(wheel.Band * 0.55)));
    painter.setFont(font);
    for (std::size_t place = 0; place < kWheelOrder.size(); ++place) {
        DrawPocket(painter, wheel, place, Deviation(kWheelOrder[place]));
    }
    DrawScale(painter, wheel);
}

TDeviationBoard::TDeviationBoard(QWidget* parent)
    : TDeviationChart(parent, "DeviationBoard", "Отклонения по полю") {}

// Zero on the left across the three rows, then twelve columns of three, 3 at the top as on the
// table's layout.
void TDeviationBoard::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const double cellWidth = width() / 13.0;
    const double cellHeight = height() / 3.0;
    QFont font = painter.font();
    // The deviation, "+1,8", is the widest text a cell holds.
    font.setPixelSize(std::max(7, static_cast<int>(std::min(cellHeight * 0.28, cellWidth * 0.24))));
    painter.setFont(font);
    const auto drawCell = [&](int number, const QRectF& cell) {
        const double z = Deviation(number);
        painter.setPen(QPen(palette().windowText().color(), 1.0));
        painter.setBrush(Shade(z));
        painter.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setPen(TileColour(WheelEntry(number).TileColour));
        painter.drawText(cell.adjusted(0, 2, 0, -cell.height() / 2), Qt::AlignCenter,
                         QString::number(number));
        painter.setPen(Qt::black);
        painter.drawText(cell.adjusted(0, cell.height() / 2, 0, -2), Qt::AlignCenter,
                         DeviationText(z));
    };
    drawCell(0, QRectF(0, 0, cellWidth, height()));
    for (int number = 1; number <= kHighestNumber; ++number) {
        const int column = (number - 1) / 3;
        const int row = 2 - (number - 1) % 3;
        drawCell(number, QRectF(cellWidth * (column + 1), cellHeight * row, cellWidth, cellHeight));
    }
}

} // namespace quintaro::ui
