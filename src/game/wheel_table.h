// SPDX-License-Identifier: MIT
// The engine's table of the 37 results, their classification and their place on the table.
#pragma once

#include "game/tallies.h"

#include <array>
#include <string_view>

namespace quintaro {

enum class TTileColour { Green, Red, Black };

// One row of the fixed classification of a single-zero wheel. The bits are the
// one-character entries appended to the recent-result windows: colour '1' red /
// '0' black, parity '1' even / '0' odd, range '1' 1-18 / '0' 19-36. Zero has
// no bits ('\0') and raises ZeroCount only.
struct TWheelEntry {
    int Number;
    TTileColour TileColour;
    char ColourBit;
    char ParityBit;
    char RangeBit;
    std::string_view TileName;    // object name of the board tile, e.g. "Panel19"
    std::string_view HandlerName; // its click handler, e.g. "cl17"

    bool IsZero() const { return Number == 0; }
    TTally ColourTally() const { return ColourBit == '1' ? TTally::Red : TTally::Black; }
    TTally ParityTally() const { return ParityBit == '1' ? TTally::Even : TTally::Odd; }
    TTally RangeTally() const { return RangeBit == '1' ? TTally::Low : TTally::High; }
};

inline constexpr int kLowestNumber = 0;
inline constexpr int kHighestNumber = 36;
inline constexpr int kWheelSize = kHighestNumber + 1;

bool IsWheelNumber(int number);

// The whole read-only table, indexed by the number.
const std::array<TWheelEntry, kWheelSize>& WheelTable();

// The row of a number; throws std::out_of_range outside 0-36.
const TWheelEntry& WheelEntry(int number);

// The row of a number, or nullptr outside 0-36: the one look-up of a number that may be off the
// wheel, for callers that answer a bad number without an exception.
const TWheelEntry* FindWheelEntry(int number);

// The table's layout, as the board and the statistics window's numbers show it: zero alone at the
// left across the three rows, then twelve columns of three, each column's lowest number at the
// bottom (1 at the bottom left, 36 at the top right).
inline constexpr int kLayoutRows = 3;
inline constexpr int kLayoutColumns = 12;

// Where a number stands in that layout; zero's column is -1, its row the top one it spans from.
struct TLayoutCell {
    int Column;
    int RowFromTop;
};

// Throws std::out_of_range outside 0-36.
TLayoutCell LayoutCell(int number);

} // namespace quintaro
