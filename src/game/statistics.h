#pragma once

#include "game/game_readout.h"

namespace quintaro {

class TSpinGame;

// The eight tally lines, "Число ходов:  12" first.
void WriteStatisticsLines(const TSpinGame& game, TGameReadout& readout);

// Each tally's whole-percent share of the moves, beside its statistics line.
// The game has at least one move here.
void WritePercentLines(const TSpinGame& game, TGameReadout& readout);

} // namespace quintaro
