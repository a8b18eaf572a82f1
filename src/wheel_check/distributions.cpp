// SPDX-License-Identifier: MIT
// The distributions the wheel check reads its p-values from.
#include "wheel_check/distributions.h"

#include <cmath>
#include <limits>

namespace quintaro {

namespace {

constexpr int kMaxIterations = 1000;
constexpr double kRelativeTolerance = 1e-15;
constexpr double kTiny = 1e-300;

// e^-x x^a / Γ(a), the factor both expansions share, through logarithms so that neither term
// overflows for a large a or x.
double GammaPrefactor(double a, double x) {
    return std::exp(a * std::log(x) - x - std::lgamma(a));
}

// P(a, x) by its power series, which converges quickly for x < a + 1.
double GammaPSeries(double a, double x) {
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < kMaxIterations; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * kRelativeTolerance) {
            break;
        }
    }
    return sum * GammaPrefactor(a, x);
}

// Q(a, x) by its continued fraction, evaluated by the modified Lentz method, which converges
// quickly for x >= a + 1.
double GammaQContinuedFraction(double a, double x) {
    double b = x + 1.0 - a;
    double c = 1.0 / kTiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < kMaxIterations; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        d = std::fabs(d) < kTiny ? kTiny : d;
        c = b + an / c;
        c = std::fabs(c) < kTiny ? kTiny : c;
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1.0) < kRelativeTolerance) {
            break;
        }
    }
    return h * GammaPrefactor(a, x);
}

} // namespace

double RegularisedGammaP(double a, double x) {
    if (x <= 0.0) {
        return 0.0;
    }
    return x < a + 1.0 ? GammaPSeries(a, x) : 1.0 - GammaQContinuedFraction(a, x);
}

double RegularisedGammaQ(double a, double x) {
    if (x <= 0.0) {
        return 1.0;
    }
    return x < a + 1.0 ? 1.0 - GammaPSeries(a, x) : GammaQContinuedFraction(a, x);
}

double ChiSquareSurvival(double statistic, int degreesOfFreedom) {
    return RegularisedGammaQ(0.5 * degreesOfFreedom, 0.5 * statistic);
}

double NormalSurvival(double z) {
    return 0.5 * std::erfc(z / std::sqrt(2.0));
}

// Bisection: the tail falls as z grows, and 200 halvings of [-40, 40] reach a double's precision.
double NormalUpperQuantile(double tail) {
    double low = -40.0;
    double high = 40.0;
    for (int i = 0; i < 200 && high - low > std::numeric_limits<double>::epsilon(); ++i) {
        const double middle = 0.5 * (low + high);
        (NormalSurvival(middle) > tail ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

} // namespace quintaro
