// SPDX-License-Identifier: MIT
// The look of a framed panel, shared by the board and the readout groups.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <QLabel>

namespace quintaro::ui {

// A panel with a one-pixel black line around it; a plain frame would take
// the caption's colour.
class TLinedPanel : public QLabel {
public:
    explicit TLinedPanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

enum class TBorder {
    None,
    Raised, // the light-and-shadow edge of a plain desktop panel
    Single, // a one-pixel black line: the panel is a TLinedPanel
};

struct TPanelLook {
    QColor Face;
    QColor Text;
    QFont Font;
    QString Caption;
    TBorder Border = TBorder::None;
};

// Gives a panel its face colour, caption (centred), caption colour and border.
void DressPanel(QLabel& panel, const TPanelLook& look);

} // namespace quintaro::ui
