// SPDX-License-Identifier: MIT
// The look of a framed panel, shared by the board and the readout groups.
#include "ui/kit/panel_look.h"

#include "ui/kit/colours.h"
#include "ui/kit/frame_band.h"

#include <QLabel>
#include <QPainter>

namespace quintaro::ui {

namespace {

void SetBorder(QLabel& panel, TBorder border) {
    switch (border) {
    case TBorder::None:
        panel.setFrameStyle(QFrame::NoFrame);
        break;
    case TBorder::Raised:
        panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case TBorder::Single:
        // Drawn by TLinedPanel itself, in black whatever the caption's colour.
        panel.setFrameStyle(QFrame::NoFrame);
        break;
    }
    panel.setLineWidth(1);
}

} // namespace

TLinedPanel::TLinedPanel(QWidget* parent) : QLabel(parent) {}

void TLinedPanel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    PaintFrameBand(painter, rect(), 1, kBlack);
}

void DressPanel(QLabel& panel, const TPanelLook& look) {
    SetFace(panel, look.Face);
    SetTextColour(panel, look.Text);
    panel.setFont(look.Font);
    panel.setText(look.Caption);
    panel.setAlignment(Qt::AlignCenter);
    SetBorder(panel, look.Border);
}

} // namespace quintaro::ui
