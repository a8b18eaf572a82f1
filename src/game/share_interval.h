// SPDX-License-Identifier: MIT
// How far a share of won bets can be trusted: its 95 % interval, and the share and units a fair
// wheel gives an even-money bet.
#pragma once

#include <cstdint>

namespace quintaro {

// An even-money bet on a single-zero wheel wins 18 times in 37.
inline constexpr double kFairWinShare = 18.0 / 37.0;
// So one unit staked returns -1/37 unit on average.
inline constexpr double kFairUnitsPerBet = -1.0 / 37.0;

struct TShareInterval {
    double Low = 0;
    double High = 1;

    bool Contains(double share) const { return Low <= share && share <= High; }
};

// The Wilson score interval at 95 % (z = 1.959964) for `won` of `bets`: it stays inside [0, 1]
// and is sound for few bets as for millions. No bets give the whole of [0, 1].
TShareInterval WilsonInterval(std::int64_t won, std::int64_t bets);

// won / bets, 0 for no bets.
double WonShare(std::int64_t won, std::int64_t bets);

} // namespace quintaro
