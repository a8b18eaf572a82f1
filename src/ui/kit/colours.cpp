// SPDX-License-Identifier: MIT
// The windows' colours and how a control takes them.
#include "ui/kit/colours.h"

#include <QPalette>
#include <QWidget>

namespace quintaro::ui {

// Each tile colour maps to one of the shared constants. The return after the switch catches a
// value outside the enum's three cases, which is drawn green.
QColor TileColour(TTileColour colour) {
    switch (colour) {
    case TTileColour::Green:
        return kGreen;
    case TTileColour::Red:
        return kRed;
    case TTileColour::Black:
        return kBlack;
    }
    return kGreen;
}

// Like TileColour; a value outside the three cases falls back to silver.
QColor IndicatorColour(TIndicatorColour colour) {
    switch (colour) {
    case TIndicatorColour::Silver:
        return kSilver;
    case TIndicatorColour::Black:
        return kBlack;
    case TIndicatorColour::Red:
        return kRed;
    }
    return kSilver;
}

namespace {

// Copies the widget's current palette and changes one role, so that every other role the widget
// already has keeps its colour.
void SetRole(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

} // namespace

// Without auto-fill the widget leaves its background unpainted, and the Window colour would not
// show.
void SetFace(QWidget& widget, const QColor& colour) {
    SetRole(widget, QPalette::Window, colour);
    widget.setAutoFillBackground(true);
}

void SetBase(QWidget& widget, const QColor& colour) {
    SetRole(widget, QPalette::Base, colour);
}

// Labels draw with WindowText and text boxes with Text, so setting both lets one call colour
// either kind.
void SetTextColour(QWidget& widget, const QColor& colour) {
    SetRole(widget, QPalette::WindowText, colour);
    SetRole(widget, QPalette::Text, colour);
}

} // namespace quintaro::ui
