// SPDX-License-Identifier: MIT
// The one way the added windows write a figure: digits in threes split by no-break spaces, a
// decimal comma, a true minus sign, a no-break space before a per cent sign.
#pragma once

#include <QString>

#include <cstdint>

namespace quintaro::ui {

// "1 000 000", "4 812", "−2 786", "812".
QString GroupedNumber(std::int64_t value);
// "3 238,0", "−2,7", "0,032": the given number of decimals (one by default) after a comma; a
// value that rounds to zero has no sign.
QString DecimalText(double value, int decimals = 1);
// "80 %", "1,5 %": the figure as written, then its sign.
QString WithPercentSign(const QString& figure);

} // namespace quintaro::ui
