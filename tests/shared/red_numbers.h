// SPDX-License-Identifier: MIT
#pragma once

// The red numbers of a single-zero wheel, written out independently of the program's wheel table
// so that the engine's tests and the window's tests check the table and the board against the
// same list. Every other number from 1 to 36 is black; 0 is green.
#include <set>

namespace quintaro::test {

inline const std::set<int> kRedNumbers{1,  3,  5,  7,  9,  12, 14, 16, 18,
                                       19, 21, 23, 25, 27, 30, 32, 34, 36};

} // namespace quintaro::test
