// SPDX-License-Identifier: MIT
// The engine's wheel as it turns: pocket order and the racetrack's sectors.
#include "game/wheel_layout.h"

#include <bit>
#include <initializer_list>

namespace quintaro {

namespace {

// Sets bit n for each listed number, once however often it is listed; a number must stay below 64
// for the shift to be defined.
constexpr TNumberMask MaskOf(std::initializer_list<int> numbers) {
    TNumberMask mask = 0;
    for (const int number : numbers) {
        mask |= TNumberMask{1} << number;
    }
    return mask;
}

// Every number from first to last, step apart: a dozen or a column.
constexpr TNumberMask Stepped(int first, int last, int step) {
    TNumberMask mask = 0;
    for (int number = first; number <= last; number += step) {
        mask |= TNumberMask{1} << number;
    }
    return mask;
}

using enum TNumberGroup;

// Row i takes kSetNames[i], so the two orders must match. Jeu zéro repeats seven numbers of
// Voisins, so a number can fall in two sector rows.
const std::array<TNumberSet, kNumberSetCount> kNumberSets{{
    {Dozens, kSetNames[0], Stepped(1, 12, 1)},
    {Dozens, kSetNames[1], Stepped(13, 24, 1)},
    {Dozens, kSetNames[2], Stepped(25, 36, 1)},
    {Columns, kSetNames[3], Stepped(1, 34, 3)},
    {Columns, kSetNames[4], Stepped(2, 35, 3)},
    {Columns, kSetNames[5], Stepped(3, 36, 3)},
    {Zero, kSetNames[6], MaskOf({0})},
    {Sectors, kSetNames[7],
     MaskOf({22, 18, 29, 7, 28, 12, 35, 3, 26, 0, 32, 15, 19, 4, 21, 2, 25})},
    {Sectors, kSetNames[8], MaskOf({27, 13, 36, 11, 30, 8, 23, 10, 5, 24, 16, 33})},
    {Sectors, kSetNames[9], MaskOf({17, 34, 6, 1, 20, 14, 31, 9})},
    {Sectors, kSetNames[10], MaskOf({12, 35, 3, 26, 0, 32, 15})},
}};

} // namespace

int TNumberSet::Size() const {
    // Counts set bits: 12 for a dozen, 7 for Jeu zéro.
    return std::popcount(Members);
}

std::size_t WheelPlace(int number) {
    const TWheelEntry& entry = WheelEntry(number); // throws outside 0-36
    // WheelEntry has thrown already for a number off the wheel, so the scan finds it: 32 is at
    // place 1.
    for (std::size_t place = 0; place < kWheelOrder.size(); ++place) {
        if (kWheelOrder[place] == entry.Number) {
            return place;
        }
    }
    return 0; // not reached: the wheel holds every number
}

std::array<int, 2 * kNeighbourReach + 1> WheelNeighbourhood(int number) {
    const std::size_t centre = WheelPlace(number);
    std::array<int, 2 * kNeighbourReach + 1> pockets{};
    for (std::size_t i = 0; i < pockets.size(); ++i) {
        // Adding the wheel's size first keeps the unsigned sum from going below zero: for 0 at
        // place 0 the five places are 35, 36, 37, 38, 39, which modulo 37 give the pockets 3, 26,
        // 0, 32, 15.
        const std::size_t place = centre + kWheelOrder.size() + i - kNeighbourReach;
        pockets[i] = kWheelOrder[place % kWheelOrder.size()];
    }
    return pockets;
}

const std::array<TNumberSet, kNumberSetCount>& NumberSets() {
    return kNumberSets;
}

} // namespace quintaro
