// SPDX-License-Identifier: MIT
// Drawing the engine's readout into the main window's readout controls.
#pragma once

#include "game/game_readout.h"

namespace quintaro::ui {

struct TFormControls;

// Shows every field of the readout in its control. The window calls it after
// each operation of the game, so the screen never holds part of one readout
// and part of another.
void DrawReadout(const TGameReadout& readout, const TFormControls& controls);

} // namespace quintaro::ui
