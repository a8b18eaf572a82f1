// SPDX-License-Identifier: MIT
// Each figure of the statistics window with what a fair wheel gives for it: tooltips, descriptions
// and the out-of-range mark.
#pragma once

#include "game/table_figures.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPainter;

namespace quintaro::ui {

class TFigureTable;

// A number's tooltip and description: its figures as a reader hears them,
// then what a fair wheel gives for each in as many spins.
QString NumberHint(int number, const TNumberFigures& figures, int spins);
// A label whose tooltip and description are written when they are asked for.
class THintedLabel {
public:
    virtual ~THintedLabel() = default;
    virtual QString Hint() const = 0;
};

// Makes a THintedLabel static text to a screen reader, its description its
// Hint(), written when the reader asks; installed once.
void InstallHintedLabelAccessibility();

// Whether a number's hits or spins since it was seen stand outside their usual range.
bool NumberUnusual(const TNumberFigures& figures, int spins);

// The tooltips, descriptions and out-of-range marks of the tables' cells, in
// the rows and columns ShowSets and ShowRuns fill.
void HintSets(TFigureTable& table, TNumberGroup group, const TTableFigures& figures);
void HintRuns(TFigureTable& table, const TTableFigures& figures);

// The out-of-range mark: a corner of its own colour, unlike the frames of
// the seen-most and absent-longest marks.
void PaintUnusualMark(QPainter& painter, const QRect& cell);
// A sample of the mark with its words, for the numbers board's legend; the
// words follow the game's length.
class TUnusualLegend : public QWidget {
public:
    explicit TUnusualLegend(QWidget* parent);
    void Show(int spins);

private:
    QLabel* FWords = nullptr;
};

} // namespace quintaro::ui
