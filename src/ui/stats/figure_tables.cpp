// SPDX-License-Identifier: MIT
// The statistics window's tables of figures and the keys that move about them.
#include "ui/stats/figure_tables.h"

#include "ui/kit/number_text.h"
#include "ui/kit/table_names.h"
#include "ui/stats/hinted_cell.h"
#include "ui/stats/painted_cache.h"
#include "ui/stats/stats_texts.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace quintaro::ui {

namespace {

constexpr int kRowPadding = 6;

struct TSetColumn {
    const char* Caption;
    QString (*Text)(const TSetFigures&);
};

const std::array kSetColumns{
    TSetColumn{"Выпадений", [](const TSetFigures& set) { return GroupedNumber(set.Hits); }},
    TSetColumn{"Доля", [](const TSetFigures& set) { return SharePercentText(set.SharePercent); }},
    TSetColumn{"Норма", [](const TSetFigures& set) { return FairShareText(set.FairShareTenths); }},
    TSetColumn{"Последний\nраз",
               [](const TSetFigures& set) { return SpinsAgoText(set.SpinsSince); }},
    TSetColumn{"Дольше всего\nне было",
               [](const TSetFigures& set) { return SpinsText(set.LongestAbsence); }},
};

struct TRunColumn {
    const char* Caption;
    int TRunFigures::*Figure;
};

const std::array kRunColumns{
    TRunColumn{"Сейчас", &TRunFigures::Current},
    TRunColumn{"Самая\nдлинная", &TRunFigures::Longest},
};

template <class TColumns> QStringList Captions(const TColumns& columns) {
    QStringList captions;
    for (const auto& column : columns) {
        captions.append(QString::fromUtf8(column.Caption));
    }
    return captions;
}

QStringList SetLabels(TNumberGroup group) {
    QStringList labels;
    for (const TNumberSet& set : NumberSets()) {
        if (set.Group == group) {
            labels.append(SetName(set));
        }
    }
    return labels;
}

QStringList SideNames() {
    QStringList names;
    for (const TTally side : kRunSides) {
        names.append(SideName(side));
    }
    return names;
}

} // namespace

TFigureTable::TFigureTable(QWidget* parent, const QString& name, const QStringList& columns,
                           const QStringList& rows)
    : QTableWidget(static_cast<int>(rows.size()), static_cast<int>(columns.size()), parent) {
    setAccessibleName(name);
    setHorizontalHeaderLabels(columns);
    setVerticalHeaderLabels(rows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false); // Tab walks the window, the arrows walk the table
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sized here, to the figures, whenever they or the table's width change.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    // Fixed rows: a header sized to its contents measures every row again
    // for each cell set, and the tables are set whole after every result.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
    setWordWrap(false); // rows keep their height whatever the figures
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setItemPrototype(new THintedCell); // each cell tells its figure when asked
    for (int row = 0; row < rowCount(); ++row) {
        SetRow(row, QStringList(columnCount(), QString()));
    }
    MeasureColumns();
    new TKeptViewport(this); // painted again only when a cell changes
}

void TFigureTable::SetRow(int row, const QStringList& cells) {
    bool resized = false;
    for (int column = 0; column < cells.size(); ++column) {
        QTableWidgetItem* cell = item(row, column);
        if (cell == nullptr) {
            cell = itemPrototype()->clone();
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, column, cell);
        }
        // Most cells read the same after a result (the fair shares always):
        // setting them again would only repaint them.
        if (cell->text() == cells[column]) {
            continue;
        }
        cell->setText(cells[column]);
        // Only the cell is measured again, and the column's need follows it.
        if (!FCellWidths.empty()) {
            const int before = ColumnNeed(column);
            FCellWidths[CellPlace(row, column)] = CellWidth(row, column);
            resized = resized || ColumnNeed(column) != before;
        }
    }
    if (resized) {
        updateGeometry();
        SpreadColumns();
    }
}

std::size_t TFigureTable::CellPlace(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columnCount()) +
           static_cast<std::size_t>(column);
}

// As the table measures a column to fit it: the cell's delegate and the grid line. The same
// text takes the same width in every cell, and a game's cells show few texts: each is measured
// once.
int TFigureTable::CellWidth(int row, int column) const {
    const QModelIndex index = model()->index(row, column);
    const QString text = index.data().toString();
    const auto known = FTextWidths.constFind(text);
    if (known != FTextWidths.cend()) {
        return *known;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int width =
        itemDelegateForIndex(index)->sizeHint(option, index).width() + (showGrid() ? 1 : 0);
    FTextWidths.insert(text, width);
    return width;
}

// What the column's caption and its widest figure take.
int TFigureTable::ColumnNeed(int column) const {
    int need = FCaptionWidths[static_cast<std::size_t>(column)];
    for (int row = 0; row < rowCount(); ++row) {
        need = std::max(need, FCellWidths[CellPlace(row, column)]);
    }
    return need;
}

int TFigureTable::ColumnsNeed() const {
    int need = 0;
    for (int column = 0; column < static_cast<int>(FCaptionWidths.size()); ++column) {
        need += ColumnNeed(column);
    }
    return need;
}

void TFigureTable::MeasureColumns() {
    FTextWidths.clear();
    FCaptionWidths.resize(static_cast<std::size_t>(columnCount()));
    FCellWidths.resize(CellPlace(rowCount(), 0));
    for (int column = 0; column < columnCount(); ++column) {
        FCaptionWidths[static_cast<std::size_t>(column)] =
            horizontalHeader()->sectionSizeHint(column);
        for (int row = 0; row < rowCount(); ++row) {
            FCellWidths[CellPlace(row, column)] = CellWidth(row, column);
        }
    }
    updateGeometry();
    SpreadColumns();
}

// Every column gets what it needs and an equal share of the rest.
void TFigureTable::SpreadColumns() {
    const int spare = std::max(0, viewport()->width() - ColumnsNeed());
    const int columns = static_cast<int>(FCaptionWidths.size());
    for (int column = 0; column < columns; ++column) {
        const int share = spare / columns + (column < spare % columns ? 1 : 0);
        horizontalHeader()->resizeSection(column, ColumnNeed(column) + share);
    }
}

void TFigureTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    SpreadColumns();
}

// Another face or style measures every text anew.
void TFigureTable::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        MeasureColumns();
    }
}

// Offered before the table reads them, since the table would take the digits, Space and Esc for a
// search and Space for a selection.
void TFigureTable::keyPressEvent(QKeyEvent* event) {
    if (FHandOver && FHandOver(*event)) {
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// Every row in sight and every column whole: the tables are short and never scroll.
QSize TFigureTable::sizeHint() const {
    const int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth() +
                       rowCount() * verticalHeader()->defaultSectionSize();
    const int width = verticalHeader()->sizeHint().width() + 2 * frameWidth() + ColumnsNeed();
    return {width, height};
}

// The header's captions are measured in the style's own font only once the
// table is shown, and the height follows them.
void TFigureTable::showEvent(QShowEvent* event) {
    QTableWidget::showEvent(event);
    MeasureColumns();
}

QSize TFigureTable::minimumSizeHint() const {
    return sizeHint();
}

TFigureTable* BuildSetTable(QWidget* parent, TNumberGroup group, const QString& name) {
    return new TFigureTable(parent, name, Captions(kSetColumns), SetLabels(group));
}

void ShowSets(TFigureTable& table, TNumberGroup group, const TTableFigures& figures) {
    int row = 0;
    for (const TSetFigures& set : figures.Sets) {
        if (set.Set == nullptr || set.Set->Group != group) {
            continue;
        }
        QStringList cells;
        for (const TSetColumn& column : kSetColumns) {
            cells.append(column.Text(set));
        }
        table.SetRow(row++, cells);
    }
}

TFigureTable* BuildRunTable(QWidget* parent, const QString& name) {
    return new TFigureTable(parent, name, Captions(kRunColumns), SideNames());
}

void ShowRuns(TFigureTable& table, const TTableFigures& figures) {
    for (std::size_t row = 0; row < figures.Runs.size(); ++row) {
        QStringList cells;
        for (const TRunColumn& column : kRunColumns) {
            cells.append(GroupedNumber(figures.Runs[row].*column.Figure));
        }
        table.SetRow(static_cast<int>(row), cells);
    }
}

} // namespace quintaro::ui
