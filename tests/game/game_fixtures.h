// SPDX-License-Identifier: MIT
#pragma once

#include "game/spin_game.h"
#include "game/wheel_table.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace quintaro::testing {

// The first number whose three window bits are the ones asked for, so a test
// can steer each recent-result window on its own.
inline int NumberWithBits(char colour, char parity, char range) {
    for (const TWheelEntry& entry : WheelTable()) {
        if (entry.ColourBit == colour && entry.ParityBit == parity && entry.RangeBit == range) {
            return entry.Number;
        }
    }
    throw std::logic_error("no such number");
}

// Twelve results whose windows end up holding the given "0"/"1" patterns.
inline std::vector<int> NumbersForWindows(const std::string& colour, const std::string& parity,
                                          const std::string& range) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < colour.size(); ++i) {
        numbers.push_back(NumberWithBits(colour[i], parity[i], range[i]));
    }
    return numbers;
}

// A pattern of twelve entries with the given number of ones, ones first.
inline std::string OnesThenZeros(int ones) {
    return std::string(static_cast<std::size_t>(ones), '1') +
           std::string(static_cast<std::size_t>(12 - ones), '0');
}

inline void Play(TSpinGame& game, const std::vector<int>& numbers, int threshold = 60) {
    for (const int number : numbers) {
        game.RecordSpin(number, threshold);
    }
}

using Lines = std::vector<std::string>;

} // namespace quintaro::testing
