// SPDX-License-Identifier: MIT
// The chi-square and normal tails the wheel check's p-values come from, against published tables
// and closed forms.
#include "wheel_check/distributions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quintaro {
namespace {

// Upper-tail critical values of the chi-square distribution, as printed to three decimals in
// the NIST/SEMATECH e-Handbook of Statistical Methods, section 1.3.6.7.4, "Critical Values of the
// Chi-Square Distribution" (upper tail; the 0.90-0.99 columns are its lower-tail table).
struct TCriticalValue {
    int DegreesOfFreedom;
    double UpperTail;
    double Value;
};

constexpr TCriticalValue kNistTable[] = {
    {1, 0.10, 2.706},     {1, 0.05, 3.841},      {1, 0.01, 6.635},   {1, 0.001, 10.828},
    {2, 0.10, 4.605},     {2, 0.05, 5.991},      {2, 0.01, 9.210},   {2, 0.001, 13.816},
    {10, 0.10, 15.987},   {10, 0.05, 18.307},    {10, 0.01, 23.209}, {10, 0.001, 29.588},
    {36, 0.10, 47.212},   {36, 0.05, 50.998},    {36, 0.01, 58.619}, {36, 0.001, 67.985},
    {36, 0.90, 25.643},   {36, 0.95, 23.269},    {36, 0.99, 19.233}, {100, 0.05, 124.342},
    {100, 0.01, 135.807}, {100, 0.001, 149.449},
};

// The printed value is rounded, so the tail must fall between the tails half a unit of its last
// digit either side: a fault in either expansion moves it far outside.
TEST(ChiSquareSurvival, LiesWithinTheRoundingOfThePublishedCriticalValues) {
    for (const TCriticalValue& row : kNistTable) {
        SCOPED_TRACE(testing::Message() << row.DegreesOfFreedom << " df, " << row.Value);
        EXPECT_GE(ChiSquareSurvival(row.Value - 0.0005, row.DegreesOfFreedom), row.UpperTail);
        EXPECT_LE(ChiSquareSurvival(row.Value + 0.0005, row.DegreesOfFreedom), row.UpperTail);
    }
}

// Two degrees of freedom have the tail e^(-x/2) and one has erfc(sqrt(x/2)), exactly: checked on
// both sides of x = a + 1, where the series hands over to the continued fraction.
TEST(ChiSquareSurvival, MatchesTheClosedFormsOnBothSidesOfTheSwitch) {
    for (const double x : {0.01, 0.5, 1.9, 2.0, 2.1, 4.0, 10.0, 50.0, 200.0}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(ChiSquareSurvival(x, 2), std::exp(-x / 2), 1e-14 + 1e-12 * std::exp(-x / 2));
        const double oneDf = std::erfc(std::sqrt(x / 2));
        EXPECT_NEAR(ChiSquareSurvival(x, 1), oneDf, 1e-14 + 1e-10 * oneDf);
    }
}

TEST(RegularisedGamma, TheTwoHalvesAddUpToOne) {
    for (const double a : {0.5, 1.0, 18.0, 50.0}) {
        for (const double x : {0.1, a, a + 1.0, 3 * a}) {
            EXPECT_NEAR(RegularisedGammaP(a, x) + RegularisedGammaQ(a, x), 1.0, 1e-13);
        }
    }
    EXPECT_EQ(RegularisedGammaQ(3.0, 0.0), 1.0);
    EXPECT_EQ(ChiSquareSurvival(0.0, 36), 1.0);
}

// Standard normal upper quantiles as the same handbook's table 1.3.6.7.1 prints them.
TEST(NormalUpperQuantile, GivesThePublishedQuantilesAndInvertsTheTail) {
    EXPECT_NEAR(NormalUpperQuantile(0.05), 1.645, 0.0005);
    EXPECT_NEAR(NormalUpperQuantile(0.025), 1.960, 0.0005);
    EXPECT_NEAR(NormalUpperQuantile(0.2), 0.8416, 0.00005);
    EXPECT_NEAR(NormalUpperQuantile(0.5), 0.0, 1e-12);
    for (const double tail : {1e-9, 0.001385, 0.3, 0.97}) {
        EXPECT_NEAR(NormalSurvival(NormalUpperQuantile(tail)) / tail, 1.0, 1e-9);
    }
}

} // namespace
} // namespace quintaro
