// SPDX-License-Identifier: MIT
// The windows' colours and how a control takes them.
#pragma once

#include "game/game_readout.h"
#include "game/wheel_table.h"

#include <QColor>

class QWidget;

namespace quintaro::ui {

inline const QColor kGreen{0x00, 0x80, 0x00};
inline const QColor kRed{0xFF, 0x00, 0x00};
inline const QColor kBlack{0x00, 0x00, 0x00};
inline const QColor kYellow{0xFF, 0xFF, 0x00};
inline const QColor kSilver{0xC0, 0xC0, 0xC0};
inline const QColor kWhite{0xFF, 0xFF, 0xFF};

QColor TileColour(TTileColour colour);
QColor IndicatorColour(TIndicatorColour colour);

// Fills the widget's own background with the colour (a panel or group face).
void SetFace(QWidget& widget, const QColor& colour);
// The background of a text box's editing area.
void SetBase(QWidget& widget, const QColor& colour);
void SetTextColour(QWidget& widget, const QColor& colour);

} // namespace quintaro::ui
