// SPDX-License-Identifier: MIT
// A table cell of the statistics window that knows its figure and writes its tooltip only when
// asked.
#pragma once

#include "game/usual_ranges.h"

#include <QColor>
#include <QTableWidgetItem>

#include <optional>

namespace quintaro::ui {

// The out-of-range mark's colour: neither the cyan, yellow nor white of the
// other marks, and readable behind black figures.
inline const QColor kUnusualColour{0xFF, 0x8C, 0x00};

// A figure of a table cell: what it counts and of how many numbers, and the
// value to check; Kind empty for a cell that is no count (the fair share).
struct TCellFigure {
    std::optional<TFigureKind> Kind;
    int Favourable = 0;
    int Value = 0;
};

// Its tooltip and description, "1–12, выпадений: 12. На честном колесе за 40
// спинов обычно 7–19 раз, в среднем 13,0.", are written when the toolkit or a
// screen reader asks for them, not at every result; a figure outside its
// usual range is marked at once.
class THintedCell : public QTableWidgetItem {
public:
    QTableWidgetItem* clone() const override { return new THintedCell(*this); }
    QVariant data(int role) const override;

    void Hint(const TCellFigure& figure, int spins);

private:
    QString HintText() const;

    std::optional<TCellFigure> FFigure;
    int FSpins = 0;
};

} // namespace quintaro::ui
