// SPDX-License-Identifier: MIT
// The statistics window's numbers, in the board's own layout, with their marks.
#include "ui/stats/numbers_board.h"

#include "game/wheel_table.h"
#include "ui/kit/colours.h"
#include "ui/kit/focus_frame.h"
#include "ui/kit/fonts.h"
#include "ui/kit/tool_tips.h"
#include "ui/stats/figure_hints.h"
#include "ui/stats/number_colours.h"
#include "ui/stats/stats_texts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace quintaro::ui {

namespace {

constexpr int kMinimumCell = 44;
constexpr int kMarkWidth = 3;
// The marks' ring round the cell's edge, two frames wide: the figures stay
// inside it, so that no frame ever crosses them.
constexpr int kMarkRing = 2 * kMarkWidth + 2;
// The number stands out; its hits and its wait stand under it, each on a line
// of its own, so that a cell as narrow as the least board still holds them
// with digits 10 pixels high.
constexpr int kNumberPixels = 17;
constexpr int kFiguresPixels = 14;
// A mark's sample in the legend: large enough for both frames, no taller
// than two lines of its words.
constexpr int kSampleSide = 20;
// The widest figures a cell shows.
constexpr char kWidestNumber[] = "36";
constexpr char kWidestFigure[] = "×88";

QFont NumberFont() {
    return MakeFont(TFace::ArialNarrow, kNumberPixels, {.Bold = true});
}

// Each mark is a frame of its own colour and line in the ring, so that a
// cell can carry both.
struct TMarkLook {
    bool TNumberMarks::*Flag;
    QColor Colour;
    Qt::PenStyle Line;
    int Inset;
    const char* Legend;
    QString (*Counted)(const TTableFigures&); // the legend's words with their counts
};

const std::array kMarkLooks{
    TMarkLook{&TNumberMarks::MostSeen, kNumberColours.MostSeenFrame, Qt::SolidLine, 0, "чаще всего",
              &MostSeenLegend},
    TMarkLook{&TNumberMarks::LongestAbsent, kNumberColours.LongestAbsentFrame, Qt::DashLine,
              kMarkWidth + 1, "дольше всего не было", &LongestAbsentLegend},
};

constexpr char kFiguresLegend[] = "×N — выпадений, под ним — спинов назад, «—» — не было";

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

// The main board's layout; zero spans the three rows.
void PlaceCell(QGridLayout& grid, QWidget* cell, int number) {
    const TLayoutCell place = LayoutCell(number);
    const int rows = number == 0 ? kLayoutRows : 1;
    grid.addWidget(cell, place.RowFromTop, 1 + place.Column, rows, 1);
}

// A small cell-sized sample of each mark, with its words beside it.
class TMarkSample : public QWidget {
public:
    TMarkSample(QWidget* parent, const TMarkLook& look) : QWidget(parent), FLook(look) {
        setFixedSize(kSampleSide, kSampleSide);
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

// A sample of each mark with its words and counts, and a line on the
// figures below them; both wrap in a narrow window.
QWidget* BuildLegend(QWidget* parent, std::vector<QLabel*>& counted) {
    auto* legend = new QWidget(parent);
    auto* column = new QVBoxLayout(legend);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    for (const TMarkLook& look : kMarkLooks) {
        auto* row = new QHBoxLayout;
        row->addWidget(new TMarkSample(legend, look));
        auto* words = new QLabel(QString::fromUtf8(look.Legend), legend);
        words->setObjectName(QStringLiteral("StatsMarkLegend"));
        words->setWordWrap(true);
        SetTextColour(*words, kWhite);
        row->addWidget(words, 1);
        column->addLayout(row);
        counted.push_back(words);
    }
    auto* figures = new QLabel(QString::fromUtf8(kFiguresLegend), legend);
    figures->setWordWrap(true);
    SetTextColour(*figures, kWhite);
    column->addWidget(figures);
    return legend;
}

} // namespace

TNumberCell::TNumberCell(QWidget* parent, int number) : QLabel(parent), FNumber(number) {
    setObjectName(QStringLiteral("StatsNumber%1").arg(number));
    // Wider with the window, but never taller than its figures need, so that
    // the tables below the board stay in view; the zero takes the height of
    // the three rows it spans.
    setSizePolicy(QSizePolicy::Expanding, number == 0 ? QSizePolicy::Ignored : QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    InstallHintedLabelAccessibility();
    Show({}, {});
}

// Only a cell whose figures changed is named and painted again: a reader is
// told of each change, and most cells stay as they were from one result to
// the next.
void TNumberCell::Show(const TNumberFigures& figures, TNumberMarks marks, int spins) {
    FSpins = spins; // the hint follows it, written when asked for
    if (figures == FFigures && marks == FMarks && !accessibleName().isEmpty()) {
        return;
    }
    FFigures = figures;
    FMarks = marks;
    setAccessibleName(CellName(FNumber, figures, marks));
    FPainted.Invalidate();
    update();
}

QString TNumberCell::Hint() const {
    return NumberHint(FNumber, FFigures, FSpins);
}

// The tooltip is written when it is to be shown, not at every result.
bool TNumberCell::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), WrappedTip(Hint()), this);
        return true;
    }
    return QLabel::event(event);
}

QRect TNumberCell::TextArea() const {
    return rect().adjusted(kMarkRing, kMarkRing, -kMarkRing, -kMarkRing);
}

QFont TNumberCell::FiguresFont() {
    return MakeFont(TFace::ArialNarrow, kFiguresPixels);
}

// A row's cell: the widest figures, the three lines and the marks' ring round them.
QSize TNumberCell::sizeHint() const {
    const QFontMetrics number(NumberFont());
    const QFontMetrics figures(FiguresFont());
    const int text = std::max(number.horizontalAdvance(QString::fromUtf8(kWidestNumber)),
                              figures.horizontalAdvance(QString::fromUtf8(kWidestFigure)));
    return {std::max(kMinimumCell, text + 2 * kMarkRing + 2),
            number.height() + 2 * figures.height() + 2 * kMarkRing};
}

QSize TNumberCell::minimumSizeHint() const {
    return sizeHint();
}

void TNumberCell::PaintCell(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect cell = rect();
    painter.fillRect(cell, kNumberColours.Face(WheelEntry(FNumber).TileColour));
    for (const TMarkLook& look : kMarkLooks) {
        if (FMarks.*look.Flag) {
            PaintMark(painter, cell, look);
        }
    }
    if (FMarks.Unusual) {
        PaintUnusualMark(painter, cell);
    }
    // The figures only inside the ring, clipped there at any size: the
    // number, its hits and its wait, one under the other in the middle.
    const QRect text = TextArea();
    painter.setClipRect(text);
    painter.setPen(kNumberColours.Figures);
    const QFont numberFont = NumberFont();
    const QFont figuresFont = FiguresFont();
    const QFontMetrics number(numberFont);
    const QFontMetrics figures(figuresFont);
    QRect line(text.left(), text.center().y() - (number.height() + 2 * figures.height()) / 2,
               text.width(), number.height());
    painter.setFont(numberFont);
    painter.drawText(line, Qt::AlignCenter, QString::number(FNumber));
    painter.setFont(figuresFont);
    for (const QString& figure :
         {QStringLiteral("×%1").arg(FFigures.Hits), ShortSpinsAgo(FFigures.SpinsSince)}) {
        line = QRect(line.left(), line.bottom() + 1, line.width(), figures.height());
        painter.drawText(line, Qt::AlignCenter, figure);
    }
}

// Kept as a picture until the figures change: the window is often painted
// again whole while most numbers stay as they were.
void TNumberCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    FPainted.Draw(*this, painter, [this](QPainter& onto) { PaintCell(onto); });
    if (hasFocus()) {
        PaintFocusFrame(painter, rect());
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
    column->addWidget(BuildLegend(this, FLegends));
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
    for (std::size_t mark = 0; mark < kMarkLooks.size(); ++mark) {
        FLegends[mark]->setText(kMarkLooks[mark].Counted(figures));
    }
    FUnusualLegend->Show(figures.ResultCount);
}

} // namespace quintaro::ui
