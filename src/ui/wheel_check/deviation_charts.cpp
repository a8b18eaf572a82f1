// SPDX-License-Identifier: MIT
#include "ui/wheel_check/deviation_charts.h"

#include "game/wheel_layout.h"
#include "ui/colours.h"
#include "ui/wheel_check/wheel_check_texts.h"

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

void PrepareAccessible(QWidget& chart, const char* name) {
    chart.setAccessibleName(QString::fromUtf8(name));
    chart.setFocusPolicy(Qt::TabFocus);
    chart.setMinimumSize(160, 120);
}

// A cell's shade: white at no deviation, the full warm or cool colour at the chart's limit.
QColor Shade(double z) {
    const double t = std::fabs(Clamped(z)) / kChartDeviationLimit;
    const QColor& full = z > 0 ? kAbove : kBelow;
    const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return {mix(255, full.red()), mix(255, full.green()), mix(255, full.blue())};
}

} // namespace

TDeviationWheel::TDeviationWheel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DeviationWheel"));
    PrepareAccessible(*this, "Отклонения по колесу");
}

void TDeviationWheel::Show(const TDeviations& deviations, const QString& description) {
    FDeviations = deviations;
    setAccessibleDescription(description);
    setToolTip(description);
    update();
}

void TDeviationWheel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double outer = side / 2.0 - 2.0;
    const double ring = outer * 0.62;           // the deviations' zero
    const double reach = outer * 0.24;          // a bar at the chart's limit
    const double pocket = outer - ring - reach; // the numbers' band, outside the bars
    painter.fillRect(rect(), palette().window());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFelt);
    painter.drawEllipse(centre, ring + reach, ring + reach);
    QFont font = painter.font();
    font.setPixelSize(std::max(7, static_cast<int>(pocket * 0.55)));
    painter.setFont(font);
    for (std::size_t place = 0; place < kWheelOrder.size(); ++place) {
        const int number = kWheelOrder[place];
        const double angle = PocketAngle(place);
        const QRectF band(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
        QPainterPath wedge;
        wedge.moveTo(centre);
        wedge.arcTo(band, angle - 180.0 / kWheelSize, 360.0 / kWheelSize);
        wedge.closeSubpath();
        painter.setBrush(TileColour(WheelEntry(number).TileColour));
        painter.setPen(QPen(kWhite, 0.5));
        painter.save();
        painter.setClipRegion(
            QRegion(band.toRect(), QRegion::Ellipse)
                .subtracted(QRegion(QRectF(centre.x() - outer + pocket, centre.y() - outer + pocket,
                                           2 * (outer - pocket), 2 * (outer - pocket))
                                        .toRect(),
                                    QRegion::Ellipse)));
        painter.drawPath(wedge);
        painter.restore();
        painter.setPen(kWhite);
        const QPointF label = OnCircle(centre, outer - pocket / 2.0, angle);
        painter.drawText(QRectF(label.x() - pocket, label.y() - pocket / 2, 2 * pocket, pocket),
                         Qt::AlignCenter, QString::number(number));
        const double z = Clamped(FDeviations[static_cast<std::size_t>(number)]);
        painter.setPen(QPen(z >= 0 ? kAbove : kBelow, std::max(2.0, outer * 0.05), Qt::SolidLine,
                            Qt::FlatCap));
        painter.drawLine(OnCircle(centre, ring, angle),
                         OnCircle(centre, ring + z / kChartDeviationLimit * reach, angle));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kWhite, 1.0, Qt::DotLine));
    for (const double rings : {-2.0, 2.0}) {
        const double radius = ring + rings / kChartDeviationLimit * reach;
        painter.drawEllipse(centre, radius, radius);
    }
    painter.setPen(QPen(kWhite, 1.0));
    painter.drawEllipse(centre, ring, ring);
}

TDeviationBoard::TDeviationBoard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DeviationBoard"));
    PrepareAccessible(*this, "Отклонения по полю");
}

void TDeviationBoard::Show(const TDeviations& deviations, const QString& description) {
    FDeviations = deviations;
    setAccessibleDescription(description);
    setToolTip(description);
    update();
}

// Zero on the left across the three rows, then twelve columns of three, 3 at the top as on the
// table's layout.
void TDeviationBoard::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const double cellWidth = width() / 13.0;
    const double cellHeight = height() / 3.0;
    QFont font = painter.font();
    font.setPixelSize(std::max(7, static_cast<int>(cellHeight * 0.28)));
    painter.setFont(font);
    const auto drawCell = [&](int number, const QRectF& cell) {
        const double z = FDeviations[static_cast<std::size_t>(number)];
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
