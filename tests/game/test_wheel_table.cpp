// SPDX-License-Identifier: MIT
#include "game/wheel_table.h"
#include "shared/red_numbers.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace quintaro {
namespace {

using test::kRedNumbers;

// The table must be a dense array in number order: WheelEntry(n) is the very row at index n of
// WheelTable(), not a copy, and FindWheelEntry points at that same row, for every number 0 to 36.
TEST(WheelTable, RowsAreIndexedByTheirNumber) {
    for (int number = 0; number <= 36; ++number) {
        EXPECT_EQ(WheelEntry(number).Number, number);
        EXPECT_EQ(&WheelEntry(number), &WheelTable()[static_cast<std::size_t>(number)]);
        EXPECT_EQ(FindWheelEntry(number), &WheelEntry(number));
    }
}

// Colour is checked against the separate list kRedNumbers rather than against any rule, for 1 to
// 36 only. Each entry states its colour three ways, as a tile colour, a '1' or '0' bit character
// and a tally, and all three must agree.
TEST(WheelTable, ColoursFollowTheRedNumberList) {
    for (int number = 1; number <= 36; ++number) {
        const TWheelEntry& entry = WheelEntry(number);
        const bool red = kRedNumbers.contains(number);
        SCOPED_TRACE(number);
        EXPECT_EQ(entry.TileColour, red ? TTileColour::Red : TTileColour::Black);
        EXPECT_EQ(entry.ColourBit, red ? '1' : '0');
        EXPECT_EQ(entry.ColourTally(), red ? TTally::Red : TTally::Black);
    }
}

// In the bit characters '1' marks even and low (1 to 18) and '0' odd and high; for every nonzero
// number the tallies must agree with the bits.
TEST(WheelTable, ParityAndRangeFollowTheNumber) {
    for (int number = 1; number <= 36; ++number) {
        const TWheelEntry& entry = WheelEntry(number);
        SCOPED_TRACE(number);
        EXPECT_EQ(entry.ParityBit, number % 2 == 0 ? '1' : '0');
        EXPECT_EQ(entry.ParityTally(), number % 2 == 0 ? TTally::Even : TTally::Odd);
        EXPECT_EQ(entry.RangeBit, number <= 18 ? '1' : '0');
        EXPECT_EQ(entry.RangeTally(), number <= 18 ? TTally::Low : TTally::High);
    }
}

// Numbers on either side of the points where the colour pattern flips, so a table coloured by
// parity alone fails at least one of them: 9 and 11 are both odd but differ, and 12 and 28 are
// both even but differ.
TEST(WheelTable, ColourDoesNotFollowParityAlone) {
    // Odd numbers are red in 1-10 and 19-28, black in 11-18 and 29-36.
    EXPECT_EQ(WheelEntry(9).TileColour, TTileColour::Red);
    EXPECT_EQ(WheelEntry(11).TileColour, TTileColour::Black);
    EXPECT_EQ(WheelEntry(12).TileColour, TTileColour::Red);
    EXPECT_EQ(WheelEntry(28).TileColour, TTileColour::Black);
    EXPECT_EQ(WheelEntry(29).TileColour, TTileColour::Black);
    EXPECT_EQ(WheelEntry(30).TileColour, TTileColour::Red);
}

// Zero has no colour, parity or range bit, so its colour bit is the null character. Its names are
// the fixed exceptions to the cl<number> pattern checked below.
TEST(WheelTable, ZeroIsGreenWithoutBits) {
    const TWheelEntry& zero = WheelEntry(0);
    EXPECT_TRUE(zero.IsZero());
    EXPECT_EQ(zero.TileColour, TTileColour::Green);
    EXPECT_EQ(zero.ColourBit, '\0');
    EXPECT_EQ(zero.TileName, "Panel2");
    EXPECT_EQ(zero.HandlerName, "clz");
}

// Sets drop duplicates, so 37 rows must give 37 distinct tile names and 37 distinct handler names.
// Nonzero handlers must be "cl" followed by the number. The tile names must be exactly Panel2 to
// Panel38, 37 names with no gap.
TEST(WheelTable, EveryTileAndHandlerNameIsUsedOnce) {
    std::set<std::string_view> tiles;
    std::set<std::string_view> handlers;
    for (const TWheelEntry& entry : WheelTable()) {
        tiles.insert(entry.TileName);
        handlers.insert(entry.HandlerName);
        if (!entry.IsZero()) {
            EXPECT_EQ(entry.HandlerName, "cl" + std::to_string(entry.Number));
        }
    }
    EXPECT_EQ(tiles.size(), 37u);
    EXPECT_EQ(handlers.size(), 37u);
    for (int panel = 2; panel <= 38; ++panel) {
        EXPECT_TRUE(tiles.contains("Panel" + std::to_string(panel))) << panel;
    }
}

// Tile names do not follow number order here: 16 is on Panel20 and 17 on Panel19, so these rows
// pin down the exceptions.
TEST(WheelTable, TheDesignerOrderOfTheMiddleColumns) {
    EXPECT_EQ(WheelEntry(10).TileName, "Panel16");
    EXPECT_EQ(WheelEntry(13).TileName, "Panel17");
    EXPECT_EQ(WheelEntry(16).TileName, "Panel20");
    EXPECT_EQ(WheelEntry(17).TileName, "Panel19");
}

// The list includes the smallest and largest int; the smallest is written as -2147483647 - 1
// because 2147483648 does not fit in an int. Every lookup must refuse the same way: IsWheelNumber
// gives false, FindWheelEntry gives null, and WheelEntry and LayoutCell throw out_of_range.
TEST(WheelTable, NumbersOutsideTheWheelAreRefused) {
    for (const int number : {-1, 37, 100, -2147483647 - 1, 2147483647}) {
        EXPECT_FALSE(IsWheelNumber(number));
        EXPECT_EQ(FindWheelEntry(number), nullptr) << number;
        EXPECT_THROW(WheelEntry(number), std::out_of_range) << number;
        EXPECT_THROW(LayoutCell(number), std::out_of_range) << number;
    }
}

// The expected cells run up columns of three: n sits at column (n - 1) / 3 and at row 2 - (n - 1)
// % 3 from the top. For example, 17 gives column 16 / 3 = 5 and row 2 - 16 % 3 = 1. Zero lies off
// the grid at column -1.
TEST(TableLayout, ColumnsOfThreeFromTheBottomLeft) {
    struct TCase {
        int Number;
        int Column;
        int RowFromTop;
    };
    for (const TCase& expected :
         {TCase{0, -1, 0}, TCase{1, 0, 2}, TCase{2, 0, 1}, TCase{3, 0, 0}, TCase{4, 1, 2},
          TCase{17, 5, 1}, TCase{34, 11, 2}, TCase{36, 11, 0}}) {
        const TLayoutCell cell = LayoutCell(expected.Number);
        EXPECT_EQ(cell.Column, expected.Column) << expected.Number;
        EXPECT_EQ(cell.RowFromTop, expected.RowFromTop) << expected.Number;
    }
}

// Every number must land inside the kLayoutRows by kLayoutColumns grid, and the count of distinct
// cells must equal the grid size, so every cell of the grid is covered.
TEST(TableLayout, EveryCellHoldsOneNumber) {
    std::set<std::pair<int, int>> cells;
    for (int number = 1; number <= kHighestNumber; ++number) {
        const TLayoutCell cell = LayoutCell(number);
        EXPECT_TRUE(cell.Column >= 0 && cell.Column < kLayoutColumns) << number;
        EXPECT_TRUE(cell.RowFromTop >= 0 && cell.RowFromTop < kLayoutRows) << number;
        cells.emplace(cell.Column, cell.RowFromTop);
    }
    EXPECT_EQ(cells.size(), static_cast<std::size_t>(kLayoutRows * kLayoutColumns));
}

} // namespace
} // namespace quintaro
