// SPDX-License-Identifier: MIT
// The engine's wheel as it turns: pocket order and the racetrack's sectors.
#pragma once

#include "game/table_words.h"
#include "game/wheel_table.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace quintaro {

// The numbers as a single-zero wheel carries them, clockwise from zero.
inline constexpr std::array<int, kWheelSize> kWheelOrder{
    0, 32, 15, 19, 4, 21, 2,  25, 17, 34, 6,  27, 13, 36, 11, 30, 8, 23, 10,
    5, 24, 16, 33, 1, 20, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3, 26};

// A number's place in kWheelOrder; throws std::out_of_range outside 0-36.
std::size_t WheelPlace(int number);

// How many pockets on each side of the last result are lit with it.
inline constexpr int kNeighbourReach = 2;

// A number with its neighbours on the wheel, in wheel order, the number itself
// in the middle.
std::array<int, 2 * kNeighbourReach + 1> WheelNeighbourhood(int number);

// A set of numbers as one bit per number, bit n for the number n.
using TNumberMask = std::uint64_t;

// One row of those tables: its group, its label as a table prints it, and its
// numbers.
struct TNumberSet {
    TNumberGroup Group;
    std::string_view Label;
    TNumberMask Members;

    bool Holds(int number) const { return ((Members >> number) & 1U) != 0; }
    int Size() const;
};

// Every row of every group: the three dozens, the three columns, zero, and the
// four sectors of a European racetrack (Voisins du zéro, Tiers du cylindre,
// Orphelins and Jeu zéro, the last inside Voisins).
inline constexpr std::size_t kNumberSetCount = 11;
static_assert(kSetNames.size() == kNumberSetCount, "each set has its name");
const std::array<TNumberSet, kNumberSetCount>& NumberSets();

} // namespace quintaro
