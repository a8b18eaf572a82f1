// SPDX-License-Identifier: MIT
// The binomial probabilities and tails the power figures come from: against the distribution
// summed term by term for short lists, and against figures worked to 45 digits for long ones.
#include "wheel_check/binomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace quintaro {
namespace {

constexpr std::uint64_t kLongestBruteList = 60; // C(60, 30) still fits in 64 bits

// Every C(n, k) for n up to kLongestBruteList, exactly, by Pascal's triangle.
std::vector<std::vector<std::uint64_t>> PascalRows() {
    std::vector<std::vector<std::uint64_t>> rows{{1}};
    for (std::uint64_t n = 1; n <= kLongestBruteList; ++n) {
        std::vector<std::uint64_t> row(n + 1, 1);
        for (std::uint64_t k = 1; k < n; ++k) {
            row[k] = rows[n - 1][k - 1] + rows[n - 1][k];
        }
        rows.push_back(row);
    }
    return rows;
}

// P(X = k) and P(X >= k) the long way, in long double.
long double BruteMass(std::uint64_t n, std::uint64_t k, long double p) {
    static const std::vector<std::vector<std::uint64_t>> pascal = PascalRows();
    return static_cast<long double>(pascal[n][k]) * std::pow(p, static_cast<long double>(k)) *
           std::pow(1.0L - p, static_cast<long double>(n - k));
}

long double BruteUpperTail(std::uint64_t n, std::uint64_t k, long double p) {
    long double sum = 0.0L;
    for (std::uint64_t j = k; j <= n; ++j) {
        sum += BruteMass(n, j, p);
    }
    return sum;
}

void ExpectClose(double actual, long double expected) {
    EXPECT_NEAR(actual, static_cast<double>(expected),
                1e-300 + 1e-12 * static_cast<double>(expected));
}

// Both ends of p and of k, the fair pocket and biased ones, both sides of the mode.
TEST(Binomial, MatchesTheDistributionSummedTermByTermForShortLists) {
    for (const double p : {0.0, 1.0 / 37, 1.5 / 37, 6.5 / 37, 0.5, 0.999, 1.0}) {
        for (std::uint64_t n = 0; n <= kLongestBruteList; ++n) {
            for (std::uint64_t k = 0; k <= n + 1; ++k) {
                SCOPED_TRACE(testing::Message() << "n " << n << ", k " << k << ", p " << p);
                ExpectClose(BinomialMass(n, k, p), k > n ? 0.0L : BruteMass(n, k, p));
                ExpectClose(BinomialUpperTail(n, k, p), k > n ? 0.0L : BruteUpperTail(n, k, p));
            }
        }
    }
}

struct TReference {
    std::uint64_t Trials;
    std::uint64_t K;
    double P;
    double UpperTail;
    double Mass;
};

// Worked with mpmath at 45 digits: the probability from ln Γ, the tail by summing it outward to
// the 40th digit. The fair pocket at its critical counts, biased ones near their powers, and
// lists of a million and two billion spins, where ln n! - ln k! - ln (n - k)! has cancelled
// most of a double's digits.
constexpr TReference kReferences[] = {
    {2642, 99, 1.0 / 37, 0.00098403889966485197, 0.00030348592294686124},
    {2642, 99, 1.5 / 37, 0.80096455407173865, 0.029418164067780595},
    {10000, 321, 1.0 / 37, 0.0012628258939599994, 0.00022277525773525175},
    {1000000, 27514, 1.0 / 37, 0.0013848659442234066, 2.7560487944713206e-5},
    {1000000, 27000, 1.0 / 37, 0.5670252332835276, 0.0024273734567412799},
    {1000000, 29600, 1.1 / 37, 0.77827952114838371, 0.001757585386192491},
    {2000000000, 59450000, 1.1 / 37, 0.89352213099456799, 2.4186246551309376e-5},
    {50, 7, 6.5 / 37, 0.79884696974376944, 0.12726179665932526},
    {2000000000, 54075755, 1.0 / 37, 0.0013852355901025918, 6.2549986985377654e-7},
    {2000000000, 54000000, 1.0 / 37, 0.999999999999955, 4.7098779728222546e-17},
};

TEST(Binomial, KeepsItsDigitsForListsOfBillions) {
    for (const TReference& row : kReferences) {
        SCOPED_TRACE(testing::Message() << "n " << row.Trials << ", k " << row.K);
        EXPECT_NEAR(BinomialUpperTail(row.Trials, row.K, row.P), row.UpperTail,
                    1e-11 * row.UpperTail);
        EXPECT_NEAR(BinomialMass(row.Trials, row.K, row.P), row.Mass, 1e-11 * row.Mass);
    }
}

} // namespace
} // namespace quintaro
