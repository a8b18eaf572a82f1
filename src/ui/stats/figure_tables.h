// SPDX-License-Identifier: MIT
// The statistics window's tables of figures and the keys that move about them.
#pragma once

#include "game/table_figures.h"

#include <QHash>
#include <QString>
#include <QTableWidget>

#include <functional>
#include <utility>
#include <vector>

namespace quintaro::ui {

// A read-only table of figures. It keeps the keys that move about it; the
// table's keys (digits, Enter, Space, Esc, Backspace) are offered first to
// its window, which hands them to the board. Each column is at least as wide
// as its caption's longest line and its widest figure, so that nothing is
// cut off, and the columns share what width is left equally; the table asks
// for no less than that.
class TFigureTable : public QTableWidget {
public:
    // Offered every key press first; true when it was taken there.
    using TKeyHandOver = std::function<bool(const QKeyEvent&)>;

    TFigureTable(QWidget* parent, const QString& name, const QStringList& columns,
                 const QStringList& rows);

    void HandKeysTo(TKeyHandOver handOver) { FHandOver = std::move(handOver); }

    // Sets every cell of a row, left to right.
    void SetRow(int row, const QStringList& cells);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::size_t CellPlace(int row, int column) const;
    int CellWidth(int row, int column) const;
    int ColumnNeed(int column) const;
    int ColumnsNeed() const;
    void MeasureColumns();
    void SpreadColumns();

    TKeyHandOver FHandOver;
    // What each caption and each cell (row by row) takes, measured when its text or the fonts
    // change: a result changes few cells, and measuring one costs a layout of its text.
    std::vector<int> FCaptionWidths;
    std::vector<int> FCellWidths;
    mutable QHash<QString, int> FTextWidths;
};

// The table of one group of number sets (dozens, columns, zero or sectors):
// a row for each of its sets, in the order of NumberSets().
TFigureTable* BuildSetTable(QWidget* parent, TNumberGroup group, const QString& name);
void ShowSets(TFigureTable& table, TNumberGroup group, const TTableFigures& figures);

// The runs of the six even-money sides, current and longest.
TFigureTable* BuildRunTable(QWidget* parent, const QString& name);
void ShowRuns(TFigureTable& table, const TTableFigures& figures);

} // namespace quintaro::ui
