// SPDX-License-Identifier: MIT
// The Wilson score interval (Wilson, 1927), in the form of Agresti and Coull (1998).
#include "game/share_interval.h"

#include <algorithm>
#include <cmath>

namespace quintaro {

namespace {

// The standard normal quantile of 0.975.
constexpr double kZ95 = 1.959963984540054;

} // namespace

TShareInterval WilsonInterval(std::int64_t won, std::int64_t bets) {
    if (bets <= 0) {
        return {};
    }
    const double n = static_cast<double>(bets);
    const double p = WonShare(won, bets);
    const double z2 = kZ95 * kZ95;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ95 / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double WonShare(std::int64_t won, std::int64_t bets) {
    return bets > 0 ? static_cast<double>(won) / static_cast<double>(bets) : 0.0;
}

} // namespace quintaro
