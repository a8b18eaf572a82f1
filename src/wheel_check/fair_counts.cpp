// SPDX-License-Identifier: MIT
// Lists of results from a fair wheel, drawn as their 37 counts at once.
#include "wheel_check/fair_counts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quintaro {

namespace {

// ln(k!) for every k below this bound comes from the table, and only larger k use Stirling's
// series.
constexpr std::uint64_t kFactorialTableSize = 64;

const std::array<double, kFactorialTableSize>& SmallLogFactorials() {
    // Built once, on the first call: values[0] stays 0 = ln(0!), and each entry adds ln k to the
    // one before, so values[3] = ln 1 + ln 2 + ln 3 = ln 6.
    static const std::array<double, kFactorialTableSize> table = [] {
        std::array<double, kFactorialTableSize> values{};
        for (std::uint64_t k = 1; k < kFactorialTableSize; ++k) {
            values[k] = values[k - 1] + std::log(static_cast<double>(k));
        }
        return values;
    }();
    return table;
}

// ln of C(trials, k) p^k (1-p)^(trials-k); log1p(-p) keeps the digits of ln(1-p) for a small p.
// Needs k <= trials and 0 < p < 1, which DrawBinomial ensures before calling.
double LogBinomialMass(std::uint64_t trials, std::uint64_t k, double p) {
    return LogFactorial(trials) - LogFactorial(k) - LogFactorial(trials - k) +
           static_cast<double>(k) * std::log(p) + static_cast<double>(trials - k) * std::log1p(-p);
}

} // namespace

double LogFactorial(std::uint64_t k) {
    if (k < kFactorialTableSize) {
        return SmallLogFactorials()[k];
    }
    const double x = static_cast<double>(k);
    const double inverse = 1.0 / x;
    const double inverseSquare = inverse * inverse;
    // Expands to 1/(12x) - 1/(360x³) + 1/(1260x⁵), the correction terms added to x ln x - x + ½
    // ln(2πx).
    const double series =
        inverse * (1.0 / 12.0 - inverseSquare * (1.0 / 360.0 - inverseSquare / 1260.0));
    return x * std::log(x) - x + 0.5 * std::log(2.0 * std::numbers::pi * x) + series;
}

std::uint64_t DrawBinomial(TRandomStream& random, std::uint64_t trials, double p) {
    // The cases p <= 0 and p >= 1 return before the logarithms and p / (1 - p) below, which would
    // not be finite for them.
    if (trials == 0 || p <= 0.0) {
        return 0;
    }
    if (p >= 1.0) {
        return trials;
    }
    const double n = static_cast<double>(trials);
    // floor((n + 1) p), held to trials against rounding: 10 trials at p = 0.3 give mode 3.
    const auto mode = std::min(trials, static_cast<std::uint64_t>((n + 1.0) * p));
    const double odds = p / (1.0 - p);
    double upMass = std::exp(LogBinomialMass(trials, mode, p));
    double downMass = upMass;
    // If the uniform falls within the mode's own mass, u is already negative and the loop returns
    // the mode at once.
    double u = random.Unit() - upMass;
    std::uint64_t up = mode;
    std::uint64_t down = mode;
    // The masses left by rounding, once both ends are reached or both sides vanish, go to the mode.
    while (u >= 0.0 && (up < trials || down > 0) && (upMass > 0.0 || downMass > 0.0)) {
        if (up < trials) {
            // Each step scales the last mass by a ratio instead of recomputing it: P(k+1)/P(k) =
            // (n-k)/(k+1) · p/(1-p), and below P(k-1)/P(k) = k/(n-k+1) · (1-p)/p. The first mass
            // that takes u below zero names the draw.
            upMass *= static_cast<double>(trials - up) / static_cast<double>(up + 1) * odds;
            ++up;
            u -= upMass;
            if (u < 0.0) {
                return up;
            }
        }
        if (down > 0) {
            downMass *= static_cast<double>(down) / static_cast<double>(trials - down + 1) / odds;
            --down;
            u -= downMass;
            if (u < 0.0) {
                return down;
            }
        }
    }
    return mode;
}

TWheelCounts DrawWheelCounts(TRandomStream& random, std::uint64_t spins,
                             const TWheelProbabilities& probabilities) {
    TWheelCounts counts{};
    std::uint64_t left = spins;
    double massLeft = 1.0;
    for (std::size_t number = 0; number + 1 < counts.size() && left > 0; ++number) {
        // Each number's chance given that the numbers before it were missed: on a fair wheel 1/37,
        // then (1/37)/(36/37) = 1/36, and so on. The clamp absorbs the drift of massLeft's
        // rounding.
        const double p = std::clamp(probabilities[number] / massLeft, 0.0, 1.0);
        counts[number] = DrawBinomial(random, left, p);
        left -= counts[number];
        massLeft -= probabilities[number];
    }
    // The last number takes every spin left, so the counts always sum to spins; once left reaches
    // 0 the remaining counts stay 0.
    counts.back() += left;
    return counts;
}

// Built once on the first call and shared after.
const TWheelProbabilities& FairWheel() {
    static const TWheelProbabilities fair = [] {
        TWheelProbabilities p{};
        p.fill(1.0 / kWheelSize);
        return p;
    }();
    return fair;
}

} // namespace quintaro
