// SPDX-License-Identifier: MIT
// How large a bias the hottest-number test finds, and in how many spins, worked out exactly from
// the binomial count of one pocket at the level each of the 37 pockets gets.
//
// A list of n spins calls a pocket hot from its critical count c(n) on: the smallest count a fair
// pocket reaches with a chance of at most the pocket's level. The power against a pocket of
// probability ratio / 37 is its chance of reaching c(n). Counts are whole, so the power does not
// rise steadily with n: c(n) holds over a run of lengths, along which the power climbs, and steps
// up by one at the next run's start, where the power falls back. At the runs' starts the power
// rises with c, so the spins from which on a list always has the power lie in the run before
// the first start that has it.
#include "wheel_check/binomial.h"
#include "wheel_check/wheel_check.h"

#include <cmath>
#include <limits>

namespace quintaro {

namespace {

constexpr double kFair = 1.0 / kWheelSize;
// Beyond this critical count the spins would overflow: the bias is too slight to find at all.
constexpr std::uint64_t kLargestCount = std::uint64_t{1} << 56;

// Šidák's level for one pocket of 37, so that the family of them has the given level.
double PocketLevel(double level) {
    return 1.0 - std::pow(1.0 - level, 1.0 / kWheelSize);
}

// The smallest n in [low, high] for which holds(n), given that it holds from some n on and
// holds(high).
template <typename THolds>
std::uint64_t FirstHolding(std::uint64_t low, std::uint64_t high, const THolds& holds) {
    while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (holds(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return high;
}

// The first length of list whose critical count is at least count: the one where a fair
// pocket's chance of reaching count - 1 first exceeds the pocket's level. By 37 count spins the
// fair pocket expects count, and reaches count - 1 more often than not.
std::uint64_t RunStart(std::uint64_t count, double pocketLevel) {
    if (count <= 1) {
        return 0;
    }
    return FirstHolding(count - 1, kWheelSize * count, [&](std::uint64_t spins) {
        return BinomialUpperTail(spins, count - 1, kFair) > pocketLevel;
    });
}

} // namespace

std::uint64_t CriticalCount(std::uint64_t spins, double level) {
    const double pocketLevel = PocketLevel(level);
    return FirstHolding(0, spins + 1, [&](std::uint64_t count) {
        return BinomialUpperTail(spins, count, kFair) <= pocketLevel;
    });
}

double HotPocketPower(std::uint64_t spins, double ratio, double level) {
    return BinomialUpperTail(spins, CriticalCount(spins, level), ratio * kFair);
}

std::uint64_t SpinsForPower(double ratio, double power, double level) {
    if (ratio <= 1.0 || power >= 1.0) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    const double pocketLevel = PocketLevel(level);
    const double biased = ratio * kFair;
    const auto startHasPower = [&](std::uint64_t count) {
        return BinomialUpperTail(RunStart(count, pocketLevel), count, biased) >= power;
    };
    std::uint64_t high = 2;
    for (; !startHasPower(high); high *= 2) {
        if (high > kLargestCount) {
            return std::numeric_limits<std::uint64_t>::max();
        }
    }
    const std::uint64_t first = FirstHolding(high / 2, high, startHasPower);
    // Along the run before it the count to beat stays first - 1 and the power climbs.
    return FirstHolding(
        RunStart(first - 1, pocketLevel), RunStart(first, pocketLevel),
        [&](std::uint64_t spins) { return BinomialUpperTail(spins, first - 1, biased) >= power; });
}

// With the critical count fixed by the list's length, the power rises with the bias.
double DetectableRatio(std::uint64_t spins, double power, double level) {
    const std::uint64_t critical = CriticalCount(spins, level);
    if (critical > spins) {
        return std::numeric_limits<double>::infinity();
    }
    double low = 1.0;
    double high = kWheelSize;
    for (int i = 0; i < 200 && high - low > 1e-12; ++i) {
        const double middle = 0.5 * (low + high);
        (BinomialUpperTail(spins, critical, middle * kFair) >= power ? high : low) = middle;
    }
    return high;
}

} // namespace quintaro
