// SPDX-License-Identifier: MIT
#include "ui/stats/numbers_board.h"

#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/stats/figure_hints.h"
#include "ui/stats/stats_texts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace quintaro::ui {

namespace {

constexpr int kRows = 3;
constexpr int kMinimumCell = 44;
constexpr int kMarkWidth = 4;

// Each mark is a frame of its own colour and line, drawn inside the cell so
// that a cell can carry both.
struct TMarkLook {
    bool TNumberMarks::*Flag;
    QColor Colour;
    Qt::PenStyle Line;
    int Inset;
    const char* Legend;
};

const std::array kMarkLooks{
    TMarkLook{&TNumberMarks::MostSeen, kYellow, Qt::SolidLine, 0, "чаще всего"},
    TMarkLook{&TNumberMarks::LongestAbsent, kWhite, Qt::DashLine, kMarkWidth + 1,
              "дольше всего не было"},
};

constexpr char kFiguresLegend[] = "×N — выпадений, справа — спинов назад, «—» — не было";

void PaintMark(QPainter& painter, const QRect& cell, const TMarkLook& look) {
    QPen pen(look.Colour, kMarkWidth, look.Line);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int edge = kMarkWidth / 2 + look.Inset;
    painter.drawRect(cell.adjusted(edge, edge, -edge, -edge));
}

QString ShortSpinsAgo(const TSpinsSince& since) {
    return since ? QString::number(*since) : QString::fromUtf8("—");
}

QString CellName(int number, const TNumberFigures& figures, TNumberMarks marks) {
    QString name = NumberSpokenFigures(number, figures);
    for (const TMarkLook& look : kMarkLooks) {
        if (marks.*look.Flag) {
            name += QStringLiteral(", ") + QString::fromUtf8(look.Legend);
        }
    }
    return name;
}

bool Listed(const std::vector<int>& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

// The main board's layout: zero across the three rows at the left, then
// twelve columns of three, the lowest number of each at the bottom.
void PlaceCell(QGridLayout& grid, QWidget* cell, int number) {
    if (number == 0) {
        grid.addWidget(cell, 0, 0, kRows, 1);
        return;
    }
    grid.addWidget(cell, kRows - 1 - (number - 1) % kRows, 1 + (number - 1) / kRows);
}

// A small cell-sized sample of each mark, with its words beside it.
class TMarkSample : public QWidget {
public:
    TMarkSample(QWidget* parent, const TMarkLook& look) : QWidget(parent), FLook(look) {
        setFixedSize(kMinimumCell * 2 / 3, kMinimumCell * 2 / 3);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), kBlack);
        PaintMark(painter, rect(), FLook);
    }

private:
    const TMarkLook& FLook;
};

QWidget* BuildLegend(QWidget* parent) {
    auto* legend = new QWidget(parent);
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    for (const TMarkLook& look : kMarkLooks) {
        row->addWidget(new TMarkSample(legend, look));
        auto* words = new QLabel(QString::fromUtf8(look.Legend), legend);
        SetTextColour(*words, kYellow);
        row->addWidget(words);
        row->addSpacing(kMinimumCell / 2);
    }
    auto* figures = new QLabel(QString::fromUtf8(kFiguresLegend), legend);
    SetTextColour(*figures, kYellow);
    row->addWidget(figures);
    row->addStretch();
    return legend;
}

} // namespace

TNumberCell::TNumberCell(QWidget* parent, int number) : QLabel(parent), FNumber(number) {
    setObjectName(QStringLiteral("StatsNumber%1").arg(number));
    setMinimumSize(kMinimumCell, kMinimumCell);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::TabFocus);
    Show({}, {});
}

// Only a cell whose figures changed is named and painted again: a reader is
// told of each change, and most cells stay as they were from one result to
// the next.
void TNumberCell::Show(const TNumberFigures& figures, TNumberMarks marks, int spins) {
    const bool changed = figures != FFigures || marks != FMarks || accessibleName().isEmpty();
    // What a fair wheel gives changes with the game's length, for every cell.
    if (changed || spins != FSpins) {
        FSpins = spins;
        const QString hint = NumberHint(FNumber, figures, spins);
        setToolTip(hint);
        setAccessibleDescription(hint);
    }
    if (!changed) {
        return;
    }
    FFigures = figures;
    FMarks = marks;
    setAccessibleName(CellName(FNumber, figures, marks));
    FPainted.Invalidate();
    update();
}

void TNumberCell::PaintCell(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect cell = rect();
    painter.fillRect(cell, TileColour(WheelEntry(FNumber).TileColour));
    // The marks go under the figures, which stay readable across a frame.
    for (const TMarkLook& look : kMarkLooks) {
        if (FMarks.*look.Flag) {
            PaintMark(painter, cell, look);
        }
    }
    if (FMarks.Unusual) {
        PaintUnusualMark(painter, cell);
    }
    const int side = std::min(cell.width(), cell.height());
    painter.setPen(kYellow);
    painter.setFont(MakeFont(TFace::ArialNarrow, side * 2 / 5, {.Bold = true}));
    const QRect upper = cell.adjusted(0, 0, 0, -side / 4);
    painter.drawText(upper, Qt::AlignCenter, QString::number(FNumber));
    painter.setPen(kWhite);
    painter.setFont(MakeFont(TFace::Arial, std::max(9, side / 5)));
    const QRect lower =
        cell.adjusted(kMarkWidth * 2, cell.height() - side / 3, -kMarkWidth * 2, -kMarkWidth);
    painter.drawText(lower, Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("×%1").arg(FFigures.Hits));
    painter.drawText(lower, Qt::AlignRight | Qt::AlignVCenter, ShortSpinsAgo(FFigures.SpinsSince));
}

// Kept as a picture until the figures change: the window is often painted
// again whole while most numbers stay as they were.
void TNumberCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    FPainted.Draw(*this, painter, [this](QPainter& onto) { PaintCell(onto); });
    const QRect cell = rect();
    if (hasFocus()) {
        painter.setPen(QPen(kWhite, 1, Qt::DotLine));
        painter.drawRect(cell.adjusted(1, 1, -2, -2));
    }
}

TNumbersBoard::TNumbersBoard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatsNumbers"));
    setAccessibleName(QString::fromUtf8("Числа"));
    SetFace(*this, kGreen);
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        auto* cell = new TNumberCell(this, number);
        FCells[static_cast<std::size_t>(number)] = cell;
        PlaceCell(*grid, cell, number);
    }
    column->addLayout(grid, 1);
    column->addWidget(BuildLegend(this));
    FUnusualLegend = new TUnusualLegend(this);
    column->addWidget(FUnusualLegend);
}

void TNumbersBoard::Show(const TTableFigures& figures) {
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        const auto place = static_cast<std::size_t>(number);
        const TNumberMarks marks{Listed(figures.MostSeen, number),
                                 Listed(figures.LongestAbsent, number),
                                 NumberUnusual(figures.Numbers[place], figures.ResultCount)};
        FCells[place]->Show(figures.Numbers[place], marks, figures.ResultCount);
    }
    FUnusualLegend->Show(figures.ResultCount);
}

} // namespace quintaro::ui
