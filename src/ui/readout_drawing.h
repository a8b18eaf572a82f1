// SPDX-License-Identifier: MIT
// Drawing the engine's readout into the main window's readout controls.
#pragma once

#include "game/game_readout.h"

#include <QRect>
#include <QSize>

namespace quintaro::ui {

struct TFormControls;

// Where the indicator stands inside its bar: free near the left, or docked at
// either end over the bar's full height.
QRect IndicatorGeometry(TIndicatorPlacement placement, QSize bar);

// Shows every field of the readout in its control. The window calls it after
// each operation of the game, so the screen never holds part of one readout
// and part of another.
void DrawReadout(const TGameReadout& readout, const TFormControls& controls);

} // namespace quintaro::ui
