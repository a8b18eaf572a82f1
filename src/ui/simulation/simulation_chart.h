// SPDX-License-Identifier: MIT
// The advisor check's chart: each threshold's share won with its interval against a fair bet's
// 18/37, and the bankroll over the run at one threshold.
#pragma once

#include "game/advisor_simulation.h"

#include <QWidget>

#include <optional>

namespace quintaro::ui {

// Drawn with QPainter from the figures it is given; a picture with a text alternative to a screen
// reader. Empty until the first run.
class TSimulationChart : public QWidget {
    Q_OBJECT

public:
    explicit TSimulationChart(QWidget* parent);

    void Show(const TSimulationFigures& figures, int curveThreshold);
    void ShowCurveAt(int curveThreshold);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Describe();

    std::optional<TSimulationFigures> FFigures;
    int FCurveThreshold = kLowestThreshold;
};

} // namespace quintaro::ui
