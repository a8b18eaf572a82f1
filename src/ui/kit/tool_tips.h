// SPDX-License-Identifier: MIT
// Long tooltips broken into short lines, as every added window shows them.
#pragma once

#include <QString>

namespace quintaro::ui {

// The longest line a tooltip shows, in characters: a sentence of that length
// reads at a glance, where one line across the screen does not.
inline constexpr int kTipLineLength = 60;

// The tip with each line longer than kTipLineLength broken at the last space
// that keeps it within the length; the space becomes the line break, so that
// nothing else changes. A word longer than a line stands on a line of its own,
// and the tip's own line breaks stay where they are.
QString WrappedTip(const QString& tip);

} // namespace quintaro::ui
