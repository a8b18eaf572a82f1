// SPDX-License-Identifier: MIT
// What a screen reader calls a number: shared by the main window's board and the statistics
// window's numbers, so that both say "17, чёрное" alike.
#pragma once

#include "game/wheel_table.h"

#include <QString>

namespace quintaro::ui {

// The word of a tile's colour, in the neuter of "число" as a player says "чёрное" of a number.
QString ColourWord(TTileColour colour);

// What a screen reader calls a tile: its number and colour, "17, чёрное".
QString TileSpokenName(const TWheelEntry& entry);

} // namespace quintaro::ui
