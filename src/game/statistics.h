// SPDX-License-Identifier: MIT
// The engine's tally lines and percentages, from the tallies and the move count.
#pragma once

#include "game/readout_text.h"
#include "game/tallies.h"

#include <cstdint>

namespace quintaro {

// The eight tally lines, "Число ходов:  12" first.
void WriteStatisticsLines(const TTallies& tallies, std::int32_t moveCount, TLineWriter& lines);

// Each tally's whole-percent share of the moves, beside its statistics line.
void WritePercentLines(const TTallies& tallies, std::int32_t moveCount, TLineWriter& lines);

} // namespace quintaro
