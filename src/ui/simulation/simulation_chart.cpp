// SPDX-License-Identifier: MIT
// The chart's drawing: two panels, the shares above and the bankroll below, each scaled to what
// it holds.
#include "ui/simulation/simulation_chart.h"

#include "game/share_interval.h"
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
const QColor kFairLine{0xC0, 0x00, 0x00};
const QColor kBars{0x20, 0x40, 0xA0};
const QColor kChosen{0xE0, 0x80, 0x00};
const QColor kGrid{0xD8, 0xD8, 0xD8};

// A value range drawn into a rectangle: x from left to right, y from bottom to top.
struct TPlot {
    QRectF Area;
    double XLow;
    double XHigh;
    double YLow;
    double YHigh;

    QPointF At(double x, double y) const {
        return {Area.left() + (x - XLow) / (XHigh - XLow) * Area.width(),
                Area.bottom() - (y - YLow) / (YHigh - YLow) * Area.height()};
    }
};

// A little room above and below what is drawn, and never an empty range.
void Widen(double& low, double& high) {
    const double room = std::max((high - low) * 0.1, 1e-3);
    low -= room;
    high += room;
}

// Horizontal lines at four values of the range, each labelled at the left.
void DrawValueGrid(QPainter& painter, const TPlot& plot, double scale) {
    for (int line = 0; line <= 3; ++line) {
        const double value = plot.YLow + (plot.YHigh - plot.YLow) * line / 3;
        const QPointF left = plot.At(plot.XLow, value);
        painter.setPen(kGrid);
        painter.drawLine(left, plot.At(plot.XHigh, value));
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(0, left.y() - 8, kLeftAxis - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
            scale == 1 ? GroupedNumber(std::llround(value)) : DecimalText(value * scale, 2));
    }
}

// Above the panel, in the room left for it.
void DrawTitle(QPainter& painter, const QRectF& area, const QString& title) {
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top() - kTitleRoom, area.width(), kTitleRoom),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
}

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
    Widen(low, high);
    return {area, kLowestThreshold - 0.5, kHighestThreshold + 0.5, low, high};
}

void DrawShares(QPainter& painter, const TSimulationFigures& figures, const QRectF& area,
                int chosen) {
    const TPlot plot = SharePlot(figures, area);
    DrawValueGrid(painter, plot, 100);
    painter.setPen(QPen(kFairLine, 1.5, Qt::DashLine));
    painter.drawLine(plot.At(plot.XLow, kFairWinShare), plot.At(plot.XHigh, kFairWinShare));
    for (int threshold = kLowestThreshold; threshold <= kHighestThreshold; ++threshold) {
        const TThresholdFigures& judged = figures.At(threshold);
        const QPointF foot = plot.At(threshold, plot.YLow);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(foot.x() - 12, foot.y() + 2, 24, kBottomAxis - 2), Qt::AlignCenter,
                         QString::number(threshold));
        if (judged.Bets == 0) {
            continue;
        }
        const TShareInterval interval = WilsonInterval(judged.Won, judged.Bets);
        const QColor colour = threshold == chosen ? kChosen : kBars;
        painter.setPen(QPen(colour, 2));
        painter.drawLine(plot.At(threshold, interval.Low), plot.At(threshold, interval.High));
        painter.setBrush(colour);
        painter.drawEllipse(plot.At(threshold, WonShare(judged.Won, judged.Bets)), 3.5, 3.5);
    }
    DrawTitle(painter, area, QString::fromUtf8("Выиграно, % по порогам; пунктир — 18 из 37"));
}

TPlot BankrollPlot(const TSimulationFigures::TBankroll& bankroll, double expected,
                   std::int64_t spins, const QRectF& area) {
    const auto [lowest, highest] = std::minmax_element(bankroll.begin(), bankroll.end());
    double low = std::min({static_cast<double>(*lowest), expected, 0.0});
    double high = std::max({static_cast<double>(*highest), expected, 0.0});
    Widen(low, high);
    return {area, 0, static_cast<double>(spins), low, high};
}

void DrawBankroll(QPainter& painter, const TSimulationFigures& figures, const QRectF& area,
                  int chosen) {
    const TSimulationFigures::TBankroll& bankroll = figures.BankrollAt(chosen);
    const double expected = static_cast<double>(figures.At(chosen).Bets) * kFairUnitsPerBet;
    const auto spins = figures.Settings.Spins;
    const TPlot plot = BankrollPlot(bankroll, expected, spins, area);
    DrawValueGrid(painter, plot, 1);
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
                  QString::fromUtf8(", ед.; пунктир — ожидаемо"));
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
