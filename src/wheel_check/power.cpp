// SPDX-License-Identifier: MIT
// How many spins the hottest-number test needs to find a biased pocket, by the normal
// approximation to the pocket's binomial count at the level each of the 37 pockets gets.
#include "wheel_check/distributions.h"
#include "wheel_check/wheel_check.h"

#include <cmath>
#include <limits>

namespace quintaro {

namespace {

constexpr double kFair = 1.0 / kWheelSize;

// Šidák's level for one pocket of 37, so that the family of them has the given level.
double PocketLevel(double level) {
    return 1.0 - std::pow(1.0 - level, 1.0 / kWheelSize);
}

// Spins for the power against a pocket of probability ratio / 37, not rounded.
double SpinsNeeded(double ratio, double power, double level) {
    const double biased = ratio * kFair;
    const double zLevel = NormalUpperQuantile(PocketLevel(level));
    const double zPower = NormalUpperQuantile(1.0 - power);
    const double root =
        (zLevel * std::sqrt(kFair * (1.0 - kFair)) + zPower * std::sqrt(biased * (1.0 - biased))) /
        (biased - kFair);
    return root * root;
}

} // namespace

std::uint64_t SpinsForPower(double ratio, double power, double level) {
    return static_cast<std::uint64_t>(std::ceil(SpinsNeeded(ratio, power, level)));
}

// The needed spins fall as the bias grows, so the ratio a list can find is bisected.
double DetectableRatio(std::uint64_t spins, double power, double level) {
    double low = 1.0;
    double high = kWheelSize - 1e-9;
    if (SpinsNeeded(high, power, level) > static_cast<double>(spins)) {
        return std::numeric_limits<double>::infinity();
    }
    for (int i = 0; i < 100; ++i) {
        const double middle = 0.5 * (low + high);
        (SpinsNeeded(middle, power, level) > static_cast<double>(spins) ? low : high) = middle;
    }
    return high;
}

} // namespace quintaro
