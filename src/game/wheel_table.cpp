// SPDX-License-Identifier: MIT
// The engine's table of the 37 results, their classification and their place on the table.
#include "game/wheel_table.h"

#include <stdexcept>
#include <string>

namespace quintaro {

namespace {

// Short names for the colours, so that each row of the table below fits on a line.
constexpr auto G = TTileColour::Green;
constexpr auto R = TTileColour::Red;
constexpr auto B = TTileColour::Black;

// The tile names follow the board's designer order, which is not the numbers'.
constexpr std::array<TWheelEntry, kWheelSize> kWheel{{
    {0, G, '\0', '\0', '\0', "Panel2", "clz"}, {1, R, '1', '0', '1', "Panel5", "cl1"},
    {2, B, '0', '1', '1', "Panel4", "cl2"},    {3, R, '1', '0', '1', "Panel3", "cl3"},
    {4, B, '0', '1', '1', "Panel8", "cl4"},    {5, R, '1', '0', '1', "Panel7", "cl5"},
    {6, B, '0', '1', '1', "Panel6", "cl6"},    {7, R, '1', '0', '1', "Panel11", "cl7"},
    {8, B, '0', '1', '1', "Panel10", "cl8"},   {9, R, '1', '0', '1', "Panel9", "cl9"},
    {10, B, '0', '1', '1', "Panel16", "cl10"}, {11, B, '0', '0', '1', "Panel13", "cl11"},
    {12, R, '1', '1', '1', "Panel12", "cl12"}, {13, B, '0', '0', '1', "Panel17", "cl13"},
    {14, R, '1', '1', '1', "Panel15", "cl14"}, {15, B, '0', '0', '1', "Panel14", "cl15"},
    {16, R, '1', '1', '1', "Panel20", "cl16"}, {17, B, '0', '0', '1', "Panel19", "cl17"},
    {18, R, '1', '1', '1', "Panel18", "cl18"}, {19, R, '1', '0', '0', "Panel23", "cl19"},
    {20, B, '0', '1', '0', "Panel22", "cl20"}, {21, R, '1', '0', '0', "Panel21", "cl21"},
    {22, B, '0', '1', '0', "Panel26", "cl22"}, {23, R, '1', '0', '0', "Panel25", "cl23"},
    {24, B, '0', '1', '0', "Panel24", "cl24"}, {25, R, '1', '0', '0', "Panel29", "cl25"},
    {26, B, '0', '1', '0', "Panel28", "cl26"}, {27, R, '1', '0', '0', "Panel27", "cl27"},
    {28, B, '0', '1', '0', "Panel32", "cl28"}, {29, B, '0', '0', '0', "Panel31", "cl29"},
    {30, R, '1', '1', '0', "Panel30", "cl30"}, {31, B, '0', '0', '0', "Panel35", "cl31"},
    {32, R, '1', '1', '0', "Panel34", "cl32"}, {33, B, '0', '0', '0', "Panel33", "cl33"},
    {34, R, '1', '1', '0', "Panel38", "cl34"}, {35, B, '0', '0', '0', "Panel37", "cl35"},
    {36, R, '1', '1', '0', "Panel36", "cl36"},
}};

} // namespace

// Inclusive at both ends: 0 and 36 are on the wheel, -1 and 37 are not.
bool IsWheelNumber(int number) {
    return number >= kLowestNumber && number <= kHighestNumber;
}

// Row i holds the number i, so callers may index the array by the number itself.
const std::array<TWheelEntry, kWheelSize>& WheelTable() {
    return kWheel;
}

const TWheelEntry& WheelEntry(int number) {
    const TWheelEntry* entry = FindWheelEntry(number);
    // The message carries the number, for 37 "roulette result 37 is outside 0-36".
    if (entry == nullptr) {
        throw std::out_of_range("roulette result " + std::to_string(number) + " is outside 0-36");
    }
    return *entry;
}

const TWheelEntry* FindWheelEntry(int number) {
    // Indexing by the number is right only because the rows run from 0 to 36 in order; the range
    // check comes first, so no index falls outside the array.
    return IsWheelNumber(number) ? &kWheel[static_cast<std::size_t>(number)] : nullptr;
}

TLayoutCell LayoutCell(int number) {
    // WheelEntry throws here for a number off the wheel before any arithmetic; zero stands alone
    // left of column 0 and starts at the top row.
    if (WheelEntry(number).IsZero()) {
        return {-1, 0};
    }
    // Every three numbers make a column, the lowest at the bottom: 1 gives column 0, row 2; 14
    // gives column 4, row 1; 36 gives column 11, row 0.
    return {(number - 1) / kLayoutRows, kLayoutRows - 1 - (number - 1) % kLayoutRows};
}

} // namespace quintaro
