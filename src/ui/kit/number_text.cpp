// SPDX-License-Identifier: MIT
// How the added windows write their figures.
#include "ui/kit/number_text.h"

#include <cmath>

namespace quintaro::ui {

namespace {

// No-break spaces keep a grouped number, and a figure with its per cent sign, on one line.
const QChar kNoBreakSpace(0x00A0);
const QChar kMinus(0x2212);
const QChar kEnDash(0x2013);

// The fewest digits a whole number is grouped at: "9999" reads at a glance, "10 000" is split.
constexpr qsizetype kFewestGroupedDigits = 5;

// Groups from the right, inserting at lower places as it goes so earlier insertions do not shift.
// For "1000000" (size 7) it inserts at 4 and then at 1, giving "1 000 000". For "12345" it inserts
// only at 2.
QString GroupedDigits(QString digits) {
    if (digits.size() < kFewestGroupedDigits) {
        return digits;
    }
    for (qsizetype place = digits.size() - 3; place > 0; place -= 3) {
        digits.insert(place, kNoBreakSpace);
    }
    return digits;
}

QString Signed(bool negative, const QString& digits) {
    return negative ? kMinus + digits : digits;
}

} // namespace

// For the most negative value, negating as signed would overflow, while 0 minus its unsigned cast
// gives 2^63.
QString GroupedNumber(std::int64_t value) {
    // The magnitude as unsigned, so that the most negative value has one too.
    const std::uint64_t magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                              : static_cast<std::uint64_t>(value);
    return Signed(value < 0, GroupedDigits(QString::number(magnitude)));
}

// Only positives get a plus; GroupedNumber supplies the minus.
QString SignedNumber(std::int64_t value) {
    return value > 0 ? QLatin1Char('+') + GroupedNumber(value) : GroupedNumber(value);
}

// The magnitude is rounded before formatting, so a value such as −0.04 with one decimal becomes
// "0,0" with no minus. For 13238.04: scaled is 132380, QString::number gives "13238.0", and the
// result is "13 238,0".
QString DecimalText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::round(std::abs(value) * scale);
    QString digits = QString::number(scaled / scale, 'f', decimals);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString whole = GroupedDigits(point < 0 ? digits : digits.left(point));
    const QString fraction = point < 0 ? QString() : QLatin1Char(',') + digits.mid(point + 1);
    return Signed(value < 0 && scaled > 0, whole + fraction);
}

// DecimalText of the magnitude carries no sign, so this adds it. It uses the same rounding test,
// which leaves "0,0" unsigned.
QString SignedDecimalText(double value, int decimals) {
    const QString magnitude = DecimalText(std::abs(value), decimals);
    const bool shown = std::round(std::abs(value) * std::pow(10.0, decimals)) > 0.0;
    return shown ? (value < 0 ? kMinus : QChar(u'+')) + magnitude : magnitude;
}

QString WithPercentSign(const QString& figure) {
    return figure + kNoBreakSpace + QLatin1Char('%');
}

// Both ends are joined as given.
QString RangeText(const QString& low, const QString& high) {
    return low + kEnDash + high;
}

} // namespace quintaro::ui
