// SPDX-License-Identifier: MIT
// The binomial distribution. A probability written as ln n! - ln k! - ln (n - k)! plus the
// powers loses its digits to cancellation once n runs into millions, so each one is taken in
// Loader's saddle-point form instead ("Fast and accurate computation of binomial
// probabilities", 2000), which only ever adds small terms; a tail is the sum of probabilities
// from its cut outward, each got from the one before, until they stop counting.
#include "wheel_check/binomial.h"

#include <array>
#include <cmath>
#include <numbers>

namespace quintaro {

namespace {

// ln k! - (k + 1/2) ln k + k - ln sqrt(2 pi) for k = 1 ... 15, to twenty digits: where
// Stirling's series is too short to be trusted.
constexpr std::array<double, 16> kSmallStirlingErrors{
    0.0,
    0.08106146679532725822,
    0.041340695955409294094,
    0.027677925684998339149,
    0.020790672103765093112,
    0.016644691189821192163,
    0.013876128823070747999,
    0.011896709945891770095,
    0.010411265261972096497,
    0.0092554621827127329177,
    0.0083305634333628712565,
    0.007573675487951840795,
    0.0069428401072095298657,
    0.0064089941880042070684,
    0.0059513701127588477356,
    0.005554733551962801371,
};

// The error of Stirling's formula for ln k!, k >= 1; the series has as many terms as k needs.
double StirlingError(std::uint64_t k) {
    if (k < kSmallStirlingErrors.size()) {
        return kSmallStirlingErrors[k];
    }
    constexpr double s0 = 1.0 / 12;
    constexpr double s1 = 1.0 / 360;
    constexpr double s2 = 1.0 / 1260;
    constexpr double s3 = 1.0 / 1680;
    constexpr double s4 = 1.0 / 1188;
    const auto x = static_cast<double>(k);
    const double square = x * x;
    if (k > 500) {
        return (s0 - s1 / square) / x;
    }
    if (k > 80) {
        return (s0 - (s1 - s2 / square) / square) / x;
    }
    if (k > 35) {
        return (s0 - (s1 - (s2 - s3 / square) / square) / square) / x;
    }
    return (s0 - (s1 - (s2 - (s3 - s4 / square) / square) / square) / square) / x;
}

// k ln(k / mean) + mean - k, by its series where k is near the mean and the two would cancel.
double Deviance(double k, double mean) {
    if (std::fabs(k - mean) >= 0.1 * (k + mean)) {
        return k * std::log(k / mean) + mean - k;
    }
    const double v = (k - mean) / (k + mean);
    const double square = v * v;
    double sum = (k - mean) * v;
    double term = 2.0 * k * v;
    for (int j = 1; j < 1000; ++j) {
        term *= square;
        const double next = sum + term / (2 * j + 1);
        if (next == sum) {
            break;
        }
        sum = next;
    }
    return sum;
}

// The probabilities from k outward (up or down), each from the one before, summed until they
// no longer change the sum: outward from a point beyond the mode they only shrink.
double SumOutward(std::uint64_t trials, std::uint64_t k, double p, bool up) {
    const double odds = p / (1.0 - p);
    const auto n = static_cast<double>(trials);
    double mass = BinomialMass(trials, k, p);
    double sum = mass;
    for (std::uint64_t j = k; mass > sum * 0x1p-60 && (up ? j < trials : j > 0);) {
        const auto at = static_cast<double>(j);
        mass *= up ? (n - at) / (at + 1.0) * odds : at / (n - at + 1.0) / odds;
        j = up ? j + 1 : j - 1;
        sum += mass;
    }
    return sum;
}

} // namespace

double BinomialMass(std::uint64_t trials, std::uint64_t k, double p) {
    if (k > trials) {
        return 0.0;
    }
    if (p <= 0.0 || p >= 1.0) {
        return k == (p <= 0.0 ? 0 : trials) ? 1.0 : 0.0;
    }
    const auto n = static_cast<double>(trials);
    if (k == 0 || k == trials) {
        return std::exp(k == 0 ? n * std::log1p(-p) : n * std::log(p));
    }
    const auto x = static_cast<double>(k);
    const double rest = n - x;
    const double exponent = StirlingError(trials) - StirlingError(k) - StirlingError(trials - k) -
                            Deviance(x, n * p) - Deviance(rest, n * (1.0 - p));
    const double spread = 2.0 * std::numbers::pi * x * rest / n;
    return std::exp(exponent) / std::sqrt(spread);
}

double BinomialUpperTail(std::uint64_t trials, std::uint64_t k, double p) {
    if (k == 0) {
        return 1.0;
    }
    if (k > trials) {
        return 0.0;
    }
    if (p <= 0.0 || p >= 1.0) {
        return p <= 0.0 ? 0.0 : 1.0;
    }
    // Beyond the mode the tail is summed itself; below it, its complement.
    const double mode = (static_cast<double>(trials) + 1.0) * p;
    if (static_cast<double>(k) >= mode) {
        return SumOutward(trials, k, p, true);
    }
    return 1.0 - SumOutward(trials, k - 1, p, false);
}

} // namespace quintaro
