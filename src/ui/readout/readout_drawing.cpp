// SPDX-License-Identifier: MIT
// Drawing the engine's readout into the readout groups' controls, the indicator's geometry with it.
#include "ui/readout/readout_groups.h"

#include "ui/kit/colours.h"
#include "ui/readout/memo.h"

#include <QLabel>
#include <QTextEdit>

#include <string>

namespace quintaro::ui {

namespace {

// The indicator: 73 x 45 at 72, 1 inside its bar while it is free.
constexpr int kIndicatorWidth = 73;
constexpr int kIndicatorFreeLeft = 72;
constexpr int kIndicatorFreeTop = 1;
constexpr int kIndicatorFreeHeight = 45;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A new palette spreads to the control's children and repaints it; most
// results leave these colours as they were.
void ShowBase(QWidget& control, const QColor& colour) {
    if (control.palette().color(QPalette::Base) != colour) {
        SetBase(control, colour);
    }
}

void ShowFace(QWidget& control, const QColor& colour) {
    if (control.palette().color(QPalette::Window) != colour) {
        SetFace(control, colour);
    }
}

} // namespace

void TReadoutGroups::Draw(const TGameReadout& readout) {
    ShowMemoLines(*FMemo4, readout.ProbabilityLines);
    ShowMemoLines(*FMemo5, readout.StatisticsLines);
    ShowMemoLines(*FMemo6, readout.AdvisorLines);
    ShowMemoLines(*FMemo9, readout.PercentLines);
    FMemo6->setVisible(readout.AdvisorVisible);
    ShowBase(*FMemo6, readout.AdvisorHighlighted ? kYellow : kWhite);
    FMemo9->setVisible(readout.PercentVisible);
    ShowFace(*FPanel40, IndicatorColour(readout.IndicatorColour));
    FPanel40->setText(Text(readout.IndicatorCaption));
    FPanel40->setGeometry(IndicatorGeometry(readout.IndicatorPlacement, FPanel39->size()));
    FPanel39->setText(Text(readout.IndicatorBarText));
    Describe(readout);
}

QRect IndicatorGeometry(TIndicatorPlacement placement, QSize bar) {
    switch (placement) {
    case TIndicatorPlacement::Free:
        break;
    case TIndicatorPlacement::DockedLeft:
        return {0, 0, kIndicatorWidth, bar.height()};
    case TIndicatorPlacement::DockedRight:
        return {bar.width() - kIndicatorWidth, 0, kIndicatorWidth, bar.height()};
    }
    return {kIndicatorFreeLeft, kIndicatorFreeTop, kIndicatorWidth, kIndicatorFreeHeight};
}

} // namespace quintaro::ui
