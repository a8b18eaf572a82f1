// SPDX-License-Identifier: MIT
// The main window's words for a screen reader: control names and the readout's descriptions.
#pragma once

#include "game/game_readout.h"

#include <QString>

namespace quintaro::ui {

class TClickPanel;
struct TFormControls;

// The indicator's advice in words: the colour, the rings (even or odd) and
// the side (1-18 or 19-36) it shows, or that it shows none.
QString IndicatorDescription(const TGameReadout& readout);

// Names for the controls whose looks say what they are but whose text does
// not: the board, the tiles, the banner (a link), the indicator, its bar,
// the percentage column and the history line.
void NameControls(const TFormControls& controls);

// The banner's description: where a click on it leads.
void DescribeBanner(TClickPanel& banner, const QString& link);

// Puts the readout's changing parts that have no text of their own to read
// into the descriptions of their controls, and tells a screen reader of each
// change. The text boxes tell their own changes.
void DescribeReadout(const TGameReadout& readout, const TFormControls& controls);

} // namespace quintaro::ui
