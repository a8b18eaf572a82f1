// SPDX-License-Identifier: MIT
// The chart's drawing: two panels, the shares above and the bankroll below, each scaled to what
// it holds.
#include "ui/simulation/simulation_chart.h"

#include "game/share_interval.h"
#include "ui/simulation/axis_ticks.h"
#include "ui/simulation/simulation_texts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quintaro::ui {

namespace {

constexpr int kMargin = 8;
constexpr int kLeftAxis = 76; // room for the value labels
constexpr int kBottomAxis = 18;
constexpr int kTitleRoom = 18;
constexpr int kLabelHalf = 8; // half a value label's height
// A grid line nearer than this to the fair line would put its label on the fair line's.
constexpr double kFairLineRoom = 2 * kLabelHalf - 2;
const QColor kFairLine{0xC0, 0x00, 0x00};
const QColor kBars{0x20, 0x40, 0xA0};
const QColor kChosen{0xE0, 0x80, 0x00};
const QColor kGrid{0xD8, 0xD8, 0xD8};

// A value range drawn into a rectangle: x from left to right, y from bottom to top on its round
// axis.
struct TPlot {
    QRectF Area;
    double XLow;
    double XHigh;
    TAxisTicks Y;

    QPointF At(double x, double y) const {
        return {Area.left() + (x - XLow) / (XHigh - XLow) * Area.width(),
                Area.bottom() - (y - Y.Low) / (Y.High - Y.Low) * Area.height()};
    }
    // The values a number of pixels spans on the y axis.
    double ValuesIn(double pixels) const {
        return pixels * (Y.High - Y.Low) / std::max(Area.height(), 1.0);
    }
};

// A little room above and below what is drawn; a flat range gets its span from its axis.
TAxisTicks RoomyTicks(double low, double high, double smallestStep) {
    const double room = (high - low) * 0.1;
    return RoundTicks(low - room, high + room, 6, smallestStep);
}

// Whole numbers in groups of three, others with the ticks' decimals.
QString TickText(double value, int decimals) {
    return decimals == 0 ? GroupedNumber(std::llround(value)) : DecimalText(value, decimals);
}

void DrawValueLabel(QPainter& painter, double y, const QString& text, const QColor& colour) {
    painter.setPen(colour);
    painter.drawText(QRectF(0, y - kLabelHalf, kLeftAxis - 4, 2 * kLabelHalf),
                     Qt::AlignRight | Qt::AlignVCenter, text);
}

// A horizontal line at each of the ticks, labelled at the left.
void DrawValueGrid(QPainter& painter, const TPlot& plot, const std::vector<double>& ticks) {
    for (const double value : ticks) {
        const QPointF left = plot.At(plot.XLow, value);
        painter.setPen(kGrid);
        painter.drawLine(left, plot.At(plot.XHigh, value));
        DrawValueLabel(painter, left.y(), TickText(value, plot.Y.Decimals), Qt::black);
    }
}

// Above the panel, in the room left for it.
void DrawTitle(QPainter& painter, const QRectF& area, const QString& title) {
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top() - kTitleRoom, area.width(), kTitleRoom),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
}

// In percent, as the axis is written.
TPlot SharePlot(const TSimulationFigures& figures, const QRectF& area) {
    double low = kFairWinShare;
    double high = kFairWinShare;
    for (const TThresholdFigures& judged : figures.Thresholds) {
        if (judged.Bets > 0) {
            const TShareInterval interval = WilsonInterval(judged.Won, judged.Bets);
            low = std::min(low, interval.Low);
            high = std::max(high, interval.High);
        }
    }
    return {area, kLowestThreshold - 0.5, kHighestThreshold + 0.5,
            RoomyTicks(100 * low, 100 * high, 0)};
}

// The dashed fair line labelled with its share in its colour; no grid line crowds its label.
void DrawFairShare(QPainter& painter, const TPlot& plot) {
    const double fair = 100 * kFairWinShare;
    DrawValueGrid(painter, plot, TicksClearOf(plot.Y.Values, fair, plot.ValuesIn(kFairLineRoom)));
    painter.setPen(QPen(kFairLine, 1.5, Qt::DashLine));
    const QPointF left = plot.At(plot.XLow, fair);
    painter.drawLine(left, plot.At(plot.XHigh, fair));
    DrawValueLabel(painter, left.y(), DecimalText(fair, 2), kFairLine);
}

void DrawShares(QPainter& painter, const TSimulationFigures& figures, const QRectF& area,
                int chosen) {
    const TPlot plot = SharePlot(figures, area);
    DrawFairShare(painter, plot);
    for (int threshold = kLowestThreshold; threshold <= kHighestThreshold; ++threshold) {
        const TThresholdFigures& judged = figures.At(threshold);
        const QPointF foot = plot.At(threshold, plot.Y.Low);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(foot.x() - 12, foot.y() + 2, 24, kBottomAxis - 2), Qt::AlignCenter,
                         QString::number(threshold));
        if (judged.Bets == 0) {
            continue;
        }
        const TShareInterval interval = WilsonInterval(judged.Won, judged.Bets);
        const QColor colour = threshold == chosen ? kChosen : kBars;
        painter.setPen(QPen(colour, 2));
        painter.drawLine(plot.At(threshold, 100 * interval.Low),
                         plot.At(threshold, 100 * interval.High));
        painter.setBrush(colour);
        painter.drawEllipse(plot.At(threshold, 100 * WonShare(judged.Won, judged.Bets)), 3.5, 3.5);
    }
    DrawTitle(painter, area, QString::fromUtf8("Выиграно, % по порогам; пунктир — 18 из 37"));
}

TPlot BankrollPlot(const TSimulationFigures::TBankroll& bankroll, double expected,
                   std::int64_t spins, const QRectF& area) {
    const auto [lowest, highest] = std::minmax_element(bankroll.begin(), bankroll.end());
    const double low = std::min({static_cast<double>(*lowest), expected, 0.0});
    const double high = std::max({static_cast<double>(*highest), expected, 0.0});
    // The bankroll is in whole units: no tick between two of them.
    return {area, 0, static_cast<double>(spins), RoomyTicks(low, high, 1)};
}

void DrawBankroll(QPainter& painter, const TSimulationFigures& figures, const QRectF& area,
                  int chosen) {
    const TSimulationFigures::TBankroll& bankroll = figures.BankrollAt(chosen);
    const double expected = static_cast<double>(figures.At(chosen).Bets) * kFairUnitsPerBet;
    const auto spins = figures.Settings.Spins;
    const TPlot plot = BankrollPlot(bankroll, expected, spins, area);
    DrawValueGrid(painter, plot, plot.Y.Values);
    painter.setPen(QPen(kFairLine, 1.5, Qt::DashLine));
    painter.drawLine(plot.At(0, 0), plot.At(static_cast<double>(spins), expected));
    QPainterPath curve(plot.At(0, 0));
    for (int step = 1; step <= kBankrollSteps; ++step) {
        curve.lineTo(plot.At(static_cast<double>(BankrollSpin(spins, step)),
                             static_cast<double>(bankroll[static_cast<std::size_t>(step)])));
    }
    painter.setPen(QPen(kChosen, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    DrawTitle(painter, area,
              QString::fromUtf8("Банк при пороге ") + QString::number(chosen) +
                  QString::fromUtf8(", ед.; пунктир — ожидаемое"));
}

} // namespace

TSimulationChart::TSimulationChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SimulationChart"));
    setAccessibleName(QString::fromUtf8("График"));
    setAccessibleDescription(QString::fromUtf8("Пока пусто: проверка ещё не проведена."));
    setFocusPolicy(Qt::StrongFocus); // a reader reaches its description with Tab
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void TSimulationChart::Show(const TSimulationFigures& figures, int curveThreshold) {
    FFigures = figures;
    ShowCurveAt(curveThreshold);
}

void TSimulationChart::ShowCurveAt(int curveThreshold) {
    FCurveThreshold = std::clamp(curveThreshold, kLowestThreshold, kHighestThreshold);
    Describe();
    update();
}

void TSimulationChart::Describe() {
    if (FFigures) {
        setAccessibleDescription(ChartDescription(*FFigures, FCurveThreshold));
    }
}

QSize TSimulationChart::sizeHint() const {
    return {460, 380};
}

QSize TSimulationChart::minimumSizeHint() const {
    return {300, 240};
}

void TSimulationChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    if (!FFigures) {
        return;
    }
    const QRectF whole = QRectF(rect()).adjusted(kLeftAxis, kMargin, -kMargin, -kMargin);
    const double split = whole.top() + whole.height() * 0.55;
    const QRectF top(whole.left(), whole.top() + kTitleRoom, whole.width(),
                     split - whole.top() - kTitleRoom - kBottomAxis);
    const QRectF bottom(whole.left(), split + kTitleRoom, whole.width(),
                        whole.bottom() - split - kTitleRoom);
    DrawShares(painter, *FFigures, top, FCurveThreshold);
    DrawBankroll(painter, *FFigures, bottom, FCurveThreshold);
}

} // namespace quintaro::ui
