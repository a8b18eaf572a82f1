// SPDX-License-Identifier: MIT
// How the added windows and the guide write their figures and the table's words, as rules a test
// checks any text against: digits grouped by a no-break space from 10 000 up and never below, a
// decimal comma, a true minus, a no-break space before a per cent sign after a figure, an en dash
// between a range's ends; and the table's words as the glossary has them, in none of the variants
// a window or the guide once wrote; and every counted noun in a form its count allows.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace quintaro::test {

// What breaking a rule is, and a regular expression (with Unicode properties) that finds it.
struct TTextRule {
    const char* Fault;
    const char* Pattern;
};
// The variants of the table's words no text may write.
const std::vector<TTextRule>& WordVariants();

// One line for each place the text breaks a rule, "a group in a four-digit number: «…3 238,0…»",
// or none. Digits that are no quantity (a version, the sides 1-18 and 19-36) are let through.
QStringList FigureFaults(const QString& text);
QStringList WordFaults(const QString& text);
// One line for each counted noun whose form no case gives after the whole count before it: "5
// спина", "21 спинов"; a decimal's last digits ("0,8 числа") are no count.
QStringList CountFaults(const QString& text);

} // namespace quintaro::test
