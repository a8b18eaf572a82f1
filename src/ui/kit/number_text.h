// SPDX-License-Identifier: MIT
// The one way the added windows write a figure: a decimal comma, digits in threes split by
// no-break spaces from 10 000 up, a true minus sign, a no-break space before a per cent sign and
// an en dash between the ends of a range.
#pragma once

#include <QString>

#include <cstdint>

namespace quintaro::ui {

// "1 000 000", "12 345", "4812", "−2786", "812": a four-digit number stays in one piece, as
// Russian print keeps it.
QString GroupedNumber(std::int64_t value);
// "+3", "−11", "0": a change or a balance, which says its sign either way.
QString SignedNumber(std::int64_t value);
// "13 238,0", "3238,0", "−2,7", "0,032": the given number of decimals (one by default) after a
// comma; a value that rounds to zero has no sign.
QString DecimalText(double value, int decimals = 1);
// "+1,8", "−0,4", "0,0": a deviation, signed where what is shown is not zero.
QString SignedDecimalText(double value, int decimals = 1);
// "80 %", "1,5 %": the figure as written, then its sign.
QString WithPercentSign(const QString& figure);
// "6–17", "47,81–52,19": both ends as written, an en dash between them.
QString RangeText(const QString& low, const QString& high);

} // namespace quintaro::ui
