// SPDX-License-Identifier: MIT
// The binomial distribution exactly, for lists of a few spins or of billions: the chance of one
// count, and the chance of a count at least as large.
#pragma once

#include <cstdint>

namespace quintaro {

// P(X = k) for X binomial with the given trials and success probability p, 0 <= p <= 1.
double BinomialMass(std::uint64_t trials, std::uint64_t k, double p);

// P(X >= k).
double BinomialUpperTail(std::uint64_t trials, std::uint64_t k, double p);

} // namespace quintaro
