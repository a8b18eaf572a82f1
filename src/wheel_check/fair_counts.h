// SPDX-License-Identifier: MIT
// Lists of results from a fair wheel drawn as their 37 counts at once, so that a replicate of a
// million spins costs a few thousand steps instead of a million draws.
#pragma once

#include "game/random_stream.h"
#include "wheel_check/spin_tally.h"

#include <cstdint>

namespace quintaro {

// ln(k!), by a table for small k and Stirling's series beyond, the same on every platform.
double LogFactorial(std::uint64_t k);

// A binomial draw of trials with success probability p, exact: inversion of the distribution
// ordered outward from its mode (mode, mode + 1, mode - 1, ...), which takes about one step per
// standard deviation and one uniform draw from random.
std::uint64_t DrawBinomial(TRandomStream& random, std::uint64_t trials, double p);

// The counts of spins results of a wheel whose numbers have the given probabilities (summing to
// 1), as a multinomial by conditional binomials: each number's count given those before it.
using TWheelProbabilities = std::array<double, kWheelSize>;
TWheelCounts DrawWheelCounts(TRandomStream& random, std::uint64_t spins,
                             const TWheelProbabilities& probabilities);

// Every number 1/37.
const TWheelProbabilities& FairWheel();

} // namespace quintaro
