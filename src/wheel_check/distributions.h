// SPDX-License-Identifier: MIT
// The distributions the wheel check reads its p-values from, written out so that every platform
// gives the same figures without a statistics library.
#pragma once

namespace quintaro {

// The regularised lower incomplete gamma function P(a, x) = γ(a, x) / Γ(a), for a > 0, x >= 0.
double RegularisedGammaP(double a, double x);

// Its complement Q(a, x) = 1 - P(a, x), computed directly so that small tails keep their digits.
double RegularisedGammaQ(double a, double x);

// P(X >= statistic) for X chi-square with the given degrees of freedom.
double ChiSquareSurvival(double statistic, int degreesOfFreedom);

// P(Z >= z) for a standard normal Z.
double NormalSurvival(double z);

// The z with NormalSurvival(z) == tail, for 0 < tail < 1.
double NormalUpperQuantile(double tail);

} // namespace quintaro
