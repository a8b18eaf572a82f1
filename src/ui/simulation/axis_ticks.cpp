// SPDX-License-Identifier: MIT
// The step is the roundest that keeps the ticks to the number asked; the ticks are its multiples.
#include "ui/simulation/axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace quintaro::ui {

namespace {

// A span this small beside its values is one value: finer ticks could not be written apart.
constexpr double kFlatSpan = 1e-12;
// Room for the rounding of a division that should land on a whole number of steps.
constexpr double kSlack = 1e-9;

// The smallest of 1, 2 and 5 times a power of ten that is at least `wanted` (> 0).
double RoundStepAtLeast(double wanted) {
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= wanted * (1 - kSlack)) {
            return factor * power;
        }
    }
    return 10 * power;
}

// One value's span: the power of ten at or below its size either side of it, one for zero.
std::pair<double, double> SpanAround(double value, double smallestStep) {
    const double size = std::abs(value);
    const double half =
        std::max(size == 0 ? 1.0 : std::pow(10.0, std::floor(std::log10(size))), smallestStep);
    return {value - half, value + half};
}

int DecimalsOf(double step) {
    return std::max(0, static_cast<int>(-std::floor(std::log10(step) + kSlack)));
}

} // namespace

TAxisTicks RoundTicks(double low, double high, int mostTicks, double smallestStep) {
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = high = 0;
    }
    if (low > high) {
        std::swap(low, high);
    }
    // Halves, so that the span of the widest ranges does not overflow.
    double half = high / 2 - low / 2;
    if (half <= kFlatSpan * std::max(std::abs(low), std::abs(high))) {
        std::tie(low, high) = SpanAround(high / 2 + low / 2, smallestStep);
        half = high / 2 - low / 2;
    }
    const int most = std::max(mostTicks, 3);
    const double step = std::max(RoundStepAtLeast(half / ((most - 1) / 2.0)), smallestStep);
    if (half < step) {
        // The smallest step leaves fewer than two ticks inside: the span grows to the ticks
        // around it.
        low = std::floor(low / step + kSlack) * step;
        high = std::max(std::ceil(high / step - kSlack) * step, low + step);
    }
    const double first = std::ceil(low / step - kSlack);
    const auto count = static_cast<int>(std::floor(high / step + kSlack) - first) + 1;
    TAxisTicks ticks{low, high, step, DecimalsOf(step), {}};
    for (int index = 0; index < count; ++index) {
        ticks.Values.push_back((first + index) * step);
    }
    return ticks;
}

std::vector<double> TicksClearOf(const std::vector<double>& ticks, double mark, double room) {
    std::vector<double> clear;
    std::copy_if(ticks.begin(), ticks.end(), std::back_inserter(clear),
                 [mark, room](double tick) { return std::abs(tick - mark) >= room; });
    return clear;
}

} // namespace quintaro::ui
