// SPDX-License-Identifier: MIT
// The words that explain the figures: what chance gives for each, the advice's scorecard and the
// readout's boxes.
#pragma once

#include "game/advice_score.h"
#include "game/usual_ranges.h"
#include "ui/kit/number_text.h"

#include <QString>

namespace quintaro::ui {

// What a fair single-zero wheel gives for a figure after spins results, as a
// sentence: "На честном колесе за 40 спинов обычно 0–3 раза, в среднем 1,1."
QString ExpectationText(TFigureKind kind, const TUsualRange& range, int spins);

// The same for the program's wheel, a set of favourable numbers and a game of
// spins results, each sentence written once and kept: every result asks for
// some hundred of them.
const QString& ExpectationFor(TFigureKind kind, int favourable, int spins);

// Said of a figure outside its usual range.
inline constexpr char kOutsideWords[] = "Это вне обычных пределов.";

// The legend of the out-of-range mark, honest about how often a fair wheel
// makes it too: "вне обычных пределов; на честном колесе за 40 спинов таких
// чисел в среднем 0,8 из 37".
QString UnusualLegendText(int spins);

// The scorecard's sentence for its total row: "Советы угадали 14 из 29 (48 %).
// Случайная ставка угадывает 48,6 %: это в пределах случайности. Ожидаемый
// итог −0,8 ед., вышло −1."
QString ScoreSentence(const TScoreRow& total);

// The range of a row's bets won, as counts and shares: "9–19 (31–65 %)".
QString ScoreRangeText(const TScoreRow& row);

} // namespace quintaro::ui
