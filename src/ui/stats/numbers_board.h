// SPDX-License-Identifier: MIT
// The statistics window's numbers, in the board's own layout, with their marks.
#pragma once

#include "game/table_figures.h"
#include "ui/stats/figure_hints.h"
#include "ui/stats/painted_cache.h"

#include <QLabel>
#include <QWidget>

#include <array>
#include <vector>

namespace quintaro::ui {

// The marks a number can carry on the statistics board.
struct TNumberMarks {
    bool MostSeen = false;
    bool LongestAbsent = false;
    bool Unusual = false; // outside the usual range of a fair wheel

    bool operator==(const TNumberMarks&) const = default;
};

// One number of the statistics board: its tile colour, its number, its hits
// and the spins since it was last seen, painted; its figures in words for a
// screen reader. A label, so that a reader takes it for text to read.
class TNumberCell : public QLabel, public THintedLabel {
public:
    TNumberCell(QWidget* parent, int number);

    // spins: the game's results so far, for what a fair wheel gives in as many.
    void Show(const TNumberFigures& figures, TNumberMarks marks, int spins = 0);
    const TNumberFigures& Figures() const { return FFigures; }
    TNumberMarks Marks() const { return FMarks; }
    // Its figures in words with what a fair wheel gives in as many spins: its
    // tooltip and screen-reader description, written when asked for.
    QString Hint() const override;
    // Where the figures are drawn: inside the ring the marks are drawn in.
    QRect TextArea() const;
    // The face of the hits and the wait, the smallest figures drawn.
    static QFont FiguresFont();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintCell(QPainter& painter) const;

    int FNumber;
    TNumberFigures FFigures;
    TNumberMarks FMarks;
    int FSpins = 0;
    TPaintedCache FPainted;
};

// The 37 numbers in the main board's layout, the zero column and 3 x 12, with
// a legend of the marks below them that says what is marked and how many.
class TNumbersBoard : public QWidget {
public:
    explicit TNumbersBoard(QWidget* parent);

    void Show(const TTableFigures& figures);
    const TNumberCell& Cell(int number) const { return *FCells[static_cast<std::size_t>(number)]; }

private:
    std::array<TNumberCell*, kWheelSize> FCells{};
    TUnusualLegend* FUnusualLegend = nullptr;
    std::vector<QLabel*> FLegends; // one for each mark
};

} // namespace quintaro::ui
