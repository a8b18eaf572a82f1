// SPDX-License-Identifier: MIT
// The statistics window's line of the game's results, each in its colour.
#pragma once

#include "game/game_results.h"

#include <QString>

namespace quintaro::ui {

// The game's results oldest first, each in its tile's colour, the last one
// marked, as rich text for a wrapping label; "Результатов ещё нет" when none.
QString ResultsLineText(const TGameResults& results);

// The caption above it: "Результаты игры: 12 из 90".
QString ResultsCaptionText(const TGameResults& results);

} // namespace quintaro::ui
