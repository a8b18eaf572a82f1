// SPDX-License-Identifier: MIT
// What a fair single-zero wheel gives for each figure of a game: exact distributions and their
// central 95 %.
#pragma once

#include "game/wheel_table.h"

#include <span>
#include <vector>

namespace quintaro {

// The chance that one result falls in a set of numbers: Favourable pockets out
// of Pockets. A test can pass a tiny wheel; the program's wheel has 37 pockets.
struct TChance {
    int Favourable = 1;
    int Pockets = kWheelSize;

    double Value() const { return static_cast<double>(Favourable) / Pockets; }
    TChance Complement() const { return {Pockets - Favourable, Pockets}; }
};

// What a figure of the statistics window counts over a game of n results, for
// a set of numbers (a side is a set of eighteen).
enum class TFigureKind {
    Hits,           // results in the set
    SpinsSince,     // results since the set's last hit; n when it has not come up
    LongestAbsence, // the longest stretch of results without the set
    CurrentRun,     // the latest results that all fall in the set
    LongestRun,     // the longest stretch of results all in the set
};
inline constexpr int kFigureKindCount = 5;

// P(figure = v) for v = 0 ... spins: every figure above lies in that span.
// Exact up to double rounding, from small dynamic programmes, never a normal
// approximation.
std::vector<double> FigureDistribution(TFigureKind kind, TChance chance, int spins);

// The central 95 % of a distribution and its mean. Low is the smallest a with
// P(X <= a) >= 2.5 %, High the smallest b with P(X <= b) >= 97.5 %; so at most
// 2.5 % lies below Low and at most 2.5 % above High.
struct TUsualRange {
    int Low = 0;
    int High = 0;
    double Mean = 0.0;

    bool Holds(int value) const { return Low <= value && value <= High; }
    bool operator==(const TUsualRange&) const = default;
};

// distribution[i] is P(X = first + i).
TUsualRange CentralRange(std::span<const double> distribution, int first = 0);

// The usual range of a figure of the program's wheel for a set of favourable
// numbers (1 to 36) after spins results (0 to kMoveLimit), from tables built
// once per figure and set size on first use. Throws std::out_of_range outside.
const TUsualRange& UsualRange(TFigureKind kind, int favourable, int spins);

// A figure of the game against its usual range.
struct TFigureCheck {
    TUsualRange Range;
    bool Outside = false;
};

// For a spins-since figure, a set not seen yet counts as absent for the whole game.
TFigureCheck CheckFigure(TFigureKind kind, int favourable, int spins, int value);

// The chance that a fair wheel puts the figure outside its usual range after
// spins results: at most 5 %, often much less, the counts being whole.
double ChanceOutside(TFigureKind kind, int favourable, int spins);

// How many of the 37 numbers a fair wheel puts outside their usual range
// after spins results, on average. Within a game a number's wait is never
// outside its range, so this counts its hits alone.
double ExpectedNumbersOutside(int spins);

// The central 95 % of Binomial(trials, chance) for any number of trials, the
// far tails (below 1e-18 of the likeliest count) left out.
TUsualRange BinomialRange(int trials, TChance chance);

} // namespace quintaro
