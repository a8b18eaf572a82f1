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

// The pockets in wheel order as coloured wedges, each with a bar out of the ring for a pocket
// above its share and into it for one below, two rings marking two deviations either way.
class TDeviationWheel : public QWidget {
    Q_OBJECT

public:
    explicit TDeviationWheel(QWidget* parent);
    void Show(const TDeviations& deviations, const QString& description);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }
    QSize sizeHint() const override { return {360, 360}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TDeviations FDeviations{};
};

// The board: zero, then three rows of twelve, each cell shaded warm above its share and cool
// below, with its deviation written under the number.
class TDeviationBoard : public QWidget {
    Q_OBJECT

public:
    explicit TDeviationBoard(QWidget* parent);
    void Show(const TDeviations& deviations, const QString& description);

    QSize sizeHint() const override { return {520, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TDeviations FDeviations{};
};

} // namespace quintaro::ui
