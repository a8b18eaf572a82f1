// SPDX-License-Identifier: MIT
// The advisor check window's own words, its figures written the added windows' one way.
#pragma once

#include "game/advisor_simulation.h"
#include "ui/kit/number_text.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace quintaro::ui {

inline constexpr char kSimulationTitle[] = "Проверка советника";

// A share as a percentage to a hundredth: "48,65 %".
QString PercentText(double share);
// "1 000 000 спинов".
QString SpinCount(std::int64_t spins);

// The table's column titles, and one threshold's cells in their order.
QStringList ThresholdColumns();
QStringList ThresholdCells(const TSimulationFigures& figures, int threshold);

// "1 000 000 спинов, игры по 90 спинов, зерно 1": the settings a run's figures belong to.
QString RunCaption(const TSimulationSettings& settings);
// The run in one plain sentence: how often the advice won against a random bet, and what a bet
// costs.
QString RunSentence(const TSimulationFigures& figures);
// What the chart shows, for a screen reader.
QString ChartDescription(const TSimulationFigures& figures, int curveThreshold);

} // namespace quintaro::ui
