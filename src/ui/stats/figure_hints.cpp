// SPDX-License-Identifier: MIT
#include "ui/stats/figure_hints.h"

#include "game/usual_ranges.h"
#include "ui/colours.h"
#include "ui/stats/figure_tables.h"
#include "ui/stats/figure_words.h"
#include "ui/stats/stats_texts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <map>
#include <tuple>

namespace quintaro::ui {

namespace {

// Orange: neither the yellow nor the white of the other marks, and readable
// behind black figures in a table.
const QColor kUnusualColour{0xFF, 0x8C, 0x00};
constexpr int kCornerSize = 12;

// A figure of a table cell: what it counts and of how many numbers, and the
// value to check; Kind empty for a cell that is no count (the fair share).
struct TCellFigure {
    std::optional<TFigureKind> Kind;
    int Favourable = 0;
    int Value = 0;
};

// The sentences depend only on the figure, the set's size and the game's
// length, and every result asks for some hundred of them: each is written once.
const QString& Expectation(TFigureKind kind, int favourable, int spins) {
    static std::map<std::tuple<TFigureKind, int, int>, QString> written;
    const auto key = std::make_tuple(kind, favourable, spins);
    auto found = written.find(key);
    if (found == written.end()) {
        found =
            written.emplace(key, ExpectationText(kind, UsualRange(kind, favourable, spins), spins))
                .first;
    }
    return found->second;
}

QString HeaderText(const QTableWidgetItem* header) {
    return header == nullptr ? QString()
                             : header->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Sets a cell's tooltip, description and mark, only when they change: a
// changed cell is painted again.
void HintCell(TFigureTable& table, int row, int column, const TCellFigure& figure, int spins) {
    QTableWidgetItem* cell = table.item(row, column);
    if (cell == nullptr) {
        return;
    }
    QString hint = HeaderText(table.verticalHeaderItem(row)) + QStringLiteral(", ") +
                   HeaderText(table.horizontalHeaderItem(column)).toLower() + QStringLiteral(": ") +
                   cell->text() + QLatin1Char('.');
    bool outside = false;
    if (figure.Kind && spins > 0) {
        const TFigureCheck check =
            CheckFigure(*figure.Kind, figure.Favourable, spins, figure.Value);
        hint += QLatin1Char(' ') + ExpectationText(*figure.Kind, check.Range, spins);
        outside = check.Outside;
    } else if (!figure.Kind) {
        hint += QString::fromUtf8(" Доля этих чисел на колесе: %1 из 37.").arg(figure.Favourable);
    }
    if (outside) {
        hint += QLatin1Char(' ') + QString::fromUtf8(kOutsideWords);
    }
    if (cell->toolTip() != hint) {
        cell->setToolTip(hint);
        cell->setData(Qt::AccessibleDescriptionRole, hint);
        cell->setBackground(outside ? QBrush(kUnusualColour) : QBrush());
    }
}

} // namespace

QString NumberHint(int number, const TNumberFigures& figures, int spins) {
    QString hint = NumberSpokenFigures(number, figures) + QLatin1Char('.');
    if (spins == 0) {
        return hint;
    }
    hint += QLatin1Char(' ') + Expectation(TFigureKind::Hits, 1, spins) + QLatin1Char(' ') +
            Expectation(TFigureKind::SpinsSince, 1, spins);
    if (NumberUnusual(figures, spins)) {
        hint += QLatin1Char(' ') + QString::fromUtf8(kOutsideWords);
    }
    return hint;
}

bool NumberUnusual(const TNumberFigures& figures, int spins) {
    return spins > 0 &&
           (CheckFigure(TFigureKind::Hits, 1, spins, figures.Hits).Outside ||
            CheckFigure(TFigureKind::SpinsSince, 1, spins, figures.SpinsSince.value_or(spins))
                .Outside);
}

void HintSets(TFigureTable& table, TNumberGroup group, const TTableFigures& figures) {
    int row = 0;
    for (const TSetFigures& set : figures.Sets) {
        if (set.Set == nullptr || set.Set->Group != group) {
            continue;
        }
        const int size = set.Set->Size();
        const int since = set.SpinsSince.value_or(figures.ResultCount);
        // In the order of the set tables' columns: hits, share, fair share,
        // spins since, longest absence.
        const std::array<TCellFigure, 5> cells{
            {{TFigureKind::Hits, size, set.Hits},
             {TFigureKind::Hits, size, set.Hits},
             {std::nullopt, size, 0},
             {TFigureKind::SpinsSince, size, since},
             {TFigureKind::LongestAbsence, size, set.LongestAbsence}}};
        for (std::size_t column = 0; column < cells.size(); ++column) {
            HintCell(table, row, static_cast<int>(column), cells[column], figures.ResultCount);
        }
        ++row;
    }
}

void HintRuns(TFigureTable& table, const TTableFigures& figures) {
    constexpr int kSide = 18; // numbers on each even-money side
    for (std::size_t row = 0; row < figures.Runs.size(); ++row) {
        const TRunFigures& run = figures.Runs[row];
        HintCell(table, static_cast<int>(row), 0, {TFigureKind::CurrentRun, kSide, run.Current},
                 figures.ResultCount);
        HintCell(table, static_cast<int>(row), 1, {TFigureKind::LongestRun, kSide, run.Longest},
                 figures.ResultCount);
    }
}

void PaintUnusualMark(QPainter& painter, const QRect& cell) {
    QPainterPath corner;
    const QPointF top = cell.topRight() + QPointF(1, 0);
    corner.moveTo(top);
    corner.lineTo(top - QPointF(kCornerSize, 0));
    corner.lineTo(top + QPointF(0, kCornerSize));
    corner.closeSubpath();
    painter.fillPath(corner, kUnusualColour);
}

namespace {

// A black square with the mark in its corner, painted at the screen's own scale.
class TUnusualSample : public QWidget {
public:
    explicit TUnusualSample(QWidget* parent) : QWidget(parent) {
        setFixedSize(kCornerSize + 4, kCornerSize + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), kBlack);
        PaintUnusualMark(painter, rect());
    }
};

} // namespace

TUnusualLegend::TUnusualLegend(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new TUnusualSample(this));
    FWords = new QLabel(this);
    SetTextColour(*FWords, kWhite);
    row->addWidget(FWords);
    row->addStretch();
    Show(0);
}

void TUnusualLegend::Show(int spins) {
    const QString words = UnusualLegendText(spins);
    if (FWords->text() != words) {
        FWords->setText(words);
    }
}

} // namespace quintaro::ui
