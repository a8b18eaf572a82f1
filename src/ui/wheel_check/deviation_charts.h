// SPDX-License-Identifier: MIT
// The wheel check's two charts: each pocket's standardised deviation around the drawn wheel, and
// the same by number on the board's layout. Each tells a screen reader every figure it draws.
#pragma once

#include "game/wheel_table.h"

#include <QWidget>

#include <array>

namespace quintaro::ui {

using TDeviations = std::array<double, kWheelSize>; // by number

// The scale both charts draw to: deviations beyond it are drawn at it.
inline constexpr double kChartDeviationLimit = 4.0;

// What both charts share: the deviations they draw, and the same figures in words as their
// accessible description and tooltip.
class TDeviationChart : public QWidget {
    Q_OBJECT

public:
    TDeviationChart(QWidget* parent, const char* objectName, const char* accessibleName);
    void Show(const TDeviations& deviations, const QString& description);

protected:
    double Deviation(int number) const { return FDeviations[static_cast<std::size_t>(number)]; }

private:
    TDeviations FDeviations{};
};

// The pockets in wheel order as coloured wedges, each with a bar out of the ring for a pocket
// above its share and into it for one below, two rings marking two deviations either way.
class TDeviationWheel : public TDeviationChart {
    Q_OBJECT

public:
    explicit TDeviationWheel(QWidget* parent);

    // Drawn as large as the smaller side allows, so that it fits whatever room it has.
    QSize sizeHint() const override { return {360, 360}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The board: zero, then three rows of twelve, each cell shaded warm above its share and cool
// below, with its deviation written under the number.
class TDeviationBoard : public TDeviationChart {
    Q_OBJECT

public:
    explicit TDeviationBoard(QWidget* parent);

    QSize sizeHint() const override { return {520, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quintaro::ui
