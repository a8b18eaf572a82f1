// SPDX-License-Identifier: MIT
// A table cell's mark set at each result and its tooltip written when asked.
#include "ui/stats/hinted_cell.h"

#include "ui/kit/tool_tips.h"
#include "ui/stats/figure_words.h"

#include <QBrush>
#include <QTableWidget>

namespace quintaro::ui {

namespace {

QString HeaderText(const QTableWidgetItem* header) {
    return header == nullptr ? QString()
                             : header->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

bool IsOutside(const TCellFigure& figure, int spins) {
    return figure.Kind && spins > 0 &&
           CheckFigure(*figure.Kind, figure.Favourable, spins, figure.Value).Outside;
}

} // namespace

QVariant THintedCell::data(int role) const {
    // A reader is told the hint as one sentence; the tooltip shows it in short lines.
    if (FFigure && role == Qt::ToolTipRole) {
        return WrappedTip(HintText());
    }
    if (FFigure && role == Qt::AccessibleDescriptionRole) {
        return HintText();
    }
    return QTableWidgetItem::data(role);
}

// Only a change of the mark is a change of the cell: it is painted again.
void THintedCell::Hint(const TCellFigure& figure, int spins) {
    FFigure = figure;
    FSpins = spins;
    const QBrush mark = IsOutside(figure, spins) ? QBrush(kUnusualColour) : QBrush();
    if (background() != mark) {
        setBackground(mark);
    }
}

QString THintedCell::HintText() const {
    const QTableWidget* table = tableWidget();
    QString hint = text() + QLatin1Char('.');
    if (table != nullptr) {
        hint = HeaderText(table->verticalHeaderItem(row())) + QStringLiteral(", ") +
               HeaderText(table->horizontalHeaderItem(column())).toLower() + QStringLiteral(": ") +
               hint;
    }
    if (!FFigure->Kind) {
        return hint +
               QString::fromUtf8(" Доля этих чисел на колесе: %1 из 37.").arg(FFigure->Favourable);
    }
    if (FSpins > 0) {
        hint += QLatin1Char(' ') + ExpectationFor(*FFigure->Kind, FFigure->Favourable, FSpins);
    }
    if (IsOutside(*FFigure, FSpins)) {
        hint += QLatin1Char(' ') + QString::fromUtf8(kOutsideWords);
    }
    return hint;
}

} // namespace quintaro::ui
