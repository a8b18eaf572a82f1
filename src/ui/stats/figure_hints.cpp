// SPDX-License-Identifier: MIT
// The figures' hints and the out-of-range mark, its legend and a reader's view of a hinted label.
#include "ui/stats/figure_hints.h"

#include "game/usual_ranges.h"
#include "ui/kit/colours.h"
#include "ui/stats/figure_tables.h"
#include "ui/stats/figure_words.h"
#include "ui/stats/hinted_cell.h"
#include "ui/stats/stats_texts.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <mutex>

namespace quintaro::ui {

namespace {

// The side, in pixels, of the triangular out-of-range mark. The legend's sample is 4 pixels wider
// and taller than the mark.
constexpr int kCornerSize = 12;

// The cells ShowSets and ShowRuns made are the tables' hinted cells.
void HintCell(TFigureTable& table, int row, int column, const TCellFigure& figure, int spins) {
    // Items that are not THintedCell, and empty places, where item() gives null, are skipped.
    if (auto* cell = dynamic_cast<THintedCell*>(table.item(row, column))) {
        cell->Hint(figure, spins);
    }
}

// A hinted label to a screen reader: static text named by its figures, its
// description its hint.
class THintedLabelAccessible : public QAccessibleWidget {
public:
    // The label is the same object as the widget, so the reference stays valid as long as the
    // widget that the interface describes.
    THintedLabelAccessible(QWidget* widget, const THintedLabel& label)
        : QAccessibleWidget(widget, QAccessible::StaticText), FLabel(label) {}

    QString text(QAccessible::Text kind) const override {
        // Only the description is replaced; name, role and the rest come from QAccessibleWidget.
        return kind == QAccessible::Description ? FLabel.Hint() : QAccessibleWidget::text(kind);
    }

private:
    const THintedLabel& FLabel;
};

// Qt asks each installed factory by class name. Returning null for anything but a QLabel that is
// also a THintedLabel leaves every other widget to its default interface.
QAccessibleInterface* HintedLabelAccessible(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    const auto* label = dynamic_cast<const THintedLabel*>(object);
    if (widget == nullptr || label == nullptr || className != QLatin1String("QLabel")) {
        return nullptr;
    }
    return new THintedLabelAccessible(widget, *label);
}

} // namespace

void InstallHintedLabelAccessibility() {
    static std::once_flag installed;
    // call_once keeps repeated calls from installing the factory a second time.
    std::call_once(installed, [] { QAccessible::installFactory(HintedLabelAccessible); });
}

// With zero spins only the figures are spoken. Otherwise the expectations for a single number
// (size 1) over that many spins follow, and the outside words are added when either figure is
// unusual.
QString NumberHint(int number, const TNumberFigures& figures, int spins) {
    QString hint = NumberSpokenFigures(number, figures) + QLatin1Char('.');
    if (spins == 0) {
        return hint;
    }
    hint += QLatin1Char(' ') + ExpectationFor(TFigureKind::Hits, 1, spins) + QLatin1Char(' ') +
            ExpectationFor(TFigureKind::SpinsSince, 1, spins);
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

// The row counter advances only over sets of this group, the same filter ShowSets uses, so each
// hint lands on the row that set was written to. The fair-share column gets no figure kind, and an
// unseen set's spins-since is the whole result count.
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
    // Each run row's current run goes in column 0 and its longest run in column 1, both judged for
    // a side of 18 numbers.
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
    // topRight() lies on the rect's last pixel column, so adding 1 puts the triangle's corner on
    // the outer edge. From there it runs kCornerSize left and kCornerSize down.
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

// Show(0) writes the words for a game not yet started, so the legend has text before the first
// result.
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
    // The text is set only when the number of spins changes the words.
    if (FWords->text() != words) {
        FWords->setText(words);
    }
}

} // namespace quintaro::ui
