// SPDX-License-Identifier: MIT
// The engine's figures for the statistics window: hits, absences, runs and sectors.
#pragma once

#include "game/game_results.h"
#include "game/tallies.h"
#include "game/wheel_layout.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace quintaro {

// Spins since a number or a set last came up: 0 when it is the last result,
// nothing when it has not come up in this game at all.
using TSpinsSince = std::optional<int>;

struct TNumberFigures {
    int Hits = 0;
    TSpinsSince SpinsSince;

    bool operator==(const TNumberFigures&) const = default;
};

// One row of the dozens, columns, zero and sectors tables.
struct TSetFigures {
    const TNumberSet* Set = nullptr;
    int Hits = 0;
    int SharePercent = 0;    // of the game's results, whole, truncated toward zero
    int FairShareTenths = 0; // of a single-zero wheel, in tenths of a percent: 324 for 12/37
    TSpinsSince SpinsSince;
    // The longest stretch of results without this set, the stretch before its
    // first hit and the one still going included.
    int LongestAbsence = 0;

    bool operator==(const TSetFigures&) const = default;
};

// The six even-money sides, in the order the tables show their runs.
inline constexpr std::array<TTally, 6> kRunSides{TTally::Red, TTally::Black, TTally::Even,
                                                 TTally::Odd, TTally::Low,   TTally::High};

// A run is the latest results that all fall on one side; a zero falls on none
// and so ends every run.
struct TRunFigures {
    TTally Side = TTally::Red;
    int Current = 0;
    int Longest = 0;

    bool operator==(const TRunFigures&) const = default;
};

// How many numbers the window marks as seen most and as absent longest, and
// the most it marks where numbers tie at that cut.
inline constexpr std::size_t kMarkedNumbers = 3;
inline constexpr std::size_t kMarkedWithTie = 5;

// The numbers that tie at the cut and are left unmarked, being too many to
// mark whole and no one of them standing apart from the others.
struct TTieLeftOut {
    int Count = 0;  // none when nothing was left out
    int Figure = 0; // their hits, or the spins since they were seen
    bool NeverSeen = false;

    bool operator==(const TTieLeftOut&) const = default;
};

// Everything the statistics window shows of a game, worked out from its
// results alone.
struct TTableFigures {
    int ResultCount = 0;
    std::optional<int> LastResult;
    std::array<TNumberFigures, kWheelSize> Numbers{}; // indexed by the number
    std::array<TSetFigures, kNumberSetCount> Sets{};  // in the order of NumberSets()
    std::array<TRunFigures, kRunSides.size()> Runs{};
    // The three numbers seen most and the three absent longest, marked only
    // where they stand apart: a tie at the cut is marked whole when that makes
    // five numbers at most, and left out otherwise, so that no number is
    // picked from among its equals.
    // Most hits first, the more recent first among equals; only numbers seen.
    std::vector<int> MostSeen;
    TTieLeftOut MostSeenLeftOut;
    // Longest absent first, numbers not yet seen before all others, the lower
    // number first among equals; empty for an empty game.
    std::vector<int> LongestAbsent;
    TTieLeftOut LongestAbsentLeftOut;

    bool operator==(const TTableFigures&) const = default;
};

TTableFigures ComputeTableFigures(const TGameResults& results);

} // namespace quintaro
