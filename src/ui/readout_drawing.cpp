// SPDX-License-Identifier: MIT
// Drawing the engine's readout into the main window's readout controls.
#include "ui/readout_drawing.h"

#include "ui/form_controls.h"
#include "ui/kit/colours.h"
#include "ui/readout/memo.h"

#include <QLabel>
#include <QStatusBar>
#include <QTextEdit>

#include <string>

namespace quintaro::ui {

namespace {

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

void DrawReadout(const TGameReadout& readout, const TFormControls& controls) {
    ShowMemoLines(*controls.Readout.Memo4, readout.ProbabilityLines);
    ShowMemoLines(*controls.Readout.Memo5, readout.StatisticsLines);
    ShowMemoLines(*controls.Readout.Memo6, readout.AdvisorLines);
    ShowMemoLines(*controls.Readout.Memo9, readout.PercentLines);
    controls.Readout.Memo6->setVisible(readout.AdvisorVisible);
    ShowBase(*controls.Readout.Memo6, readout.AdvisorHighlighted ? kYellow : kWhite);
    controls.Readout.Memo9->setVisible(readout.PercentVisible);
    ShowFace(*controls.Readout.Panel40, IndicatorColour(readout.IndicatorColour));
    controls.Readout.Panel40->setText(Text(readout.IndicatorCaption));
    controls.Readout.Panel40->setGeometry(
        IndicatorGeometry(readout.IndicatorPlacement, controls.Readout.Panel39->size()));
    controls.Readout.Panel39->setText(Text(readout.IndicatorBarText));
    controls.StatusBar1->showMessage(Text(readout.HistoryText));
}

} // namespace quintaro::ui
