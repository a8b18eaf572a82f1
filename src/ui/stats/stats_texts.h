// SPDX-License-Identifier: MIT
// The statistics window's words and what it tells a screen reader.
#pragma once

#include "game/table_figures.h"

#include <QString>

namespace quintaro::ui {

// The statistics window's own words. Counts take their Russian plural forms;
// a number or a set not seen in this game is "не было", never a zero.
inline constexpr char kStatisticsTitle[] = "Подробная статистика";
inline constexpr char kNotYet[] = "не было";
inline constexpr char kHonestLine[] =
    "Каждый спин независим: эти цифры описывают сыгранную игру и не предсказывают следующее число.";

// "3 раза".
QString TimesText(int hits);
// "5 спинов назад", "только что" for the last result itself, "не было".
QString SpinsAgoText(const TSpinsSince& since);
// "7 спинов".
QString SpinsText(int spins);
// Whole percentages as the added windows write them: "33 %" (the main window's own are "33%").
QString SharePercentText(int percent);
// Tenths of a percent with a decimal comma: "32,4 %".
QString FairShareText(int tenths);

// The legend of the numbers board's marks: how many numbers each marks, and
// the tie it leaves unmarked: "чаще всего: 1 число · ещё 20 чисел выпали
// 1 раз — без отметки", "дольше всего не было: ни одно не выделяется · 15 чисел
// не выпадали — без отметки", "… · 1 число не выпадало 12 спинов — без отметки".
QString MostSeenLegend(const TTableFigures& figures);
QString LongestAbsentLegend(const TTableFigures& figures);

// What a screen reader says of a number on the statistics board:
// "17, чёрное: 3 раза, 5 спинов назад", or "17, чёрное: не было".
QString NumberSpokenFigures(int number, const TNumberFigures& figures);

} // namespace quintaro::ui
