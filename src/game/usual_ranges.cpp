// SPDX-License-Identifier: MIT
// Exact distributions of the figures on a fair wheel, by small dynamic programmes, and their
// tables.
#include "game/usual_ranges.h"

#include "game/game_results.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numeric>
#include <stdexcept>

namespace quintaro {

namespace {

constexpr double kLowerTail = 0.025;
constexpr double kUpperTail = 0.975;
// Sums of doubles may fall a hair short of a quantile they reach exactly.
constexpr double kRoundingSlack = 1e-12;
// A binomial term this far below the likeliest count cannot move a 2.5 % quantile.
constexpr double kNegligible = 1e-18;

struct TWeights {
    int First = 0;
    std::vector<double> P;
};

// Binomial terms grown outward from the likeliest count, each from its
// neighbour, then scaled to sum to one: no factorial overflows and no term
// underflows before it is negligible, however many trials.
TWeights BinomialWeights(int trials, TChance chance) {
    if (chance.Favourable <= 0 || chance.Favourable >= chance.Pockets) {
        return {chance.Favourable <= 0 ? 0 : trials, {1.0}};
    }
    const double odds = static_cast<double>(chance.Favourable) / chance.Complement().Favourable;
    const int mode = std::min(trials, (trials + 1) * chance.Favourable / chance.Pockets);
    std::vector<double> below;
    for (double w = 1.0; static_cast<int>(below.size()) < mode && w > kNegligible;) {
        const int k = mode - static_cast<int>(below.size());
        w *= k / (static_cast<double>(trials - k + 1) * odds);
        below.push_back(w);
    }
    TWeights weights{mode - static_cast<int>(below.size()), {below.rbegin(), below.rend()}};
    weights.P.push_back(1.0);
    for (int k = mode; k < trials && weights.P.back() > kNegligible; ++k) {
        weights.P.push_back(weights.P.back() * (trials - k) / (k + 1) * odds);
    }
    const double total = std::accumulate(weights.P.begin(), weights.P.end(), 0.0);
    for (double& p : weights.P) {
        p /= total;
    }
    return weights;
}

// The latest results all in the set: v of them with the one before outside
// it, or all of them.
std::vector<double> CurrentRunDistribution(double inSet, int spins) {
    std::vector<double> distribution(static_cast<std::size_t>(spins) + 1);
    for (int v = 0; v < spins; ++v) {
        distribution[static_cast<std::size_t>(v)] = std::pow(inSet, v) * (1.0 - inSet);
    }
    distribution.back() = std::pow(inSet, spins);
    return distribution;
}

// atMost[m][n] = P(no stretch of more than m results in the set among n).
// Split at the first result outside the set: j <= m in the set before it,
// then n - j - 1 results with the same property; or all n in it, if n <= m.
std::vector<std::vector<double>> LongestRunAtMost(double inSet, int maxSpins) {
    const auto size = static_cast<std::size_t>(maxSpins) + 1;
    std::vector<double> allIn(size, 1.0); // allIn[j] = inSet^j
    for (std::size_t j = 1; j < size; ++j) {
        allIn[j] = allIn[j - 1] * inSet;
    }
    std::vector<std::vector<double>> atMost(size, std::vector<double>(size));
    for (int m = 0; m <= maxSpins; ++m) {
        std::vector<double>& p = atMost[static_cast<std::size_t>(m)];
        for (int n = 0; n <= maxSpins; ++n) {
            double sum = n <= m ? allIn[static_cast<std::size_t>(n)] : 0.0;
            for (int j = 0; j <= std::min(m, n - 1); ++j) {
                sum += allIn[static_cast<std::size_t>(j)] * (1.0 - inSet) *
                       p[static_cast<std::size_t>(n - j - 1)];
            }
            p[static_cast<std::size_t>(n)] = sum;
        }
    }
    return atMost;
}

std::vector<std::vector<double>> LongestRunDistributions(double inSet, int maxSpins) {
    const auto atMost = LongestRunAtMost(inSet, maxSpins);
    std::vector<std::vector<double>> byLength;
    for (std::size_t n = 0; n < atMost.size(); ++n) {
        std::vector<double> distribution(n + 1);
        for (std::size_t m = 0; m <= n; ++m) {
            distribution[m] = atMost[m][n] - (m > 0 ? atMost[m - 1][n] : 0.0);
        }
        byLength.push_back(std::move(distribution));
    }
    return byLength;
}

std::vector<double> Spread(const TWeights& weights, int spins) {
    std::vector<double> distribution(static_cast<std::size_t>(spins) + 1);
    std::copy(weights.P.begin(), weights.P.end(), distribution.begin() + weights.First);
    return distribution;
}

// The distributions for every game length from 0 to maxSpins: one pass of
// the longest-run programme serves them all.
std::vector<std::vector<double>> DistributionsUpTo(TFigureKind kind, TChance chance, int maxSpins) {
    if (kind == TFigureKind::LongestRun || kind == TFigureKind::LongestAbsence) {
        const TChance inSet = kind == TFigureKind::LongestRun ? chance : chance.Complement();
        return LongestRunDistributions(inSet.Value(), maxSpins);
    }
    std::vector<std::vector<double>> byLength;
    for (int n = 0; n <= maxSpins; ++n) {
        if (kind == TFigureKind::Hits) {
            byLength.push_back(Spread(BinomialWeights(n, chance), n));
        } else {
            // Spins since the last hit are the current run of results outside the set.
            const TChance inSet = kind == TFigureKind::CurrentRun ? chance : chance.Complement();
            byLength.push_back(CurrentRunDistribution(inSet.Value(), n));
        }
    }
    return byLength;
}

using TRangeTable = std::array<TUsualRange, kMoveLimit + 1>;

TRangeTable BuildTable(TFigureKind kind, int favourable) {
    const auto distributions = DistributionsUpTo(kind, {favourable, kWheelSize}, kMoveLimit);
    TRangeTable table;
    std::transform(distributions.begin(), distributions.end(), table.begin(),
                   [](const std::vector<double>& d) { return CentralRange(d); });
    return table;
}

} // namespace

std::vector<double> FigureDistribution(TFigureKind kind, TChance chance, int spins) {
    if (spins < 0) {
        throw std::out_of_range("a game has no negative number of results");
    }
    if (kind == TFigureKind::Hits) {
        return Spread(BinomialWeights(spins, chance), spins);
    }
    return DistributionsUpTo(kind, chance, spins).back();
}

TUsualRange CentralRange(std::span<const double> distribution, int first) {
    TUsualRange range{first, first, 0.0};
    double below = 0.0;
    bool lowFound = false;
    bool highFound = false;
    for (std::size_t i = 0; i < distribution.size(); ++i) {
        const int value = first + static_cast<int>(i);
        below += distribution[i];
        range.Mean += value * distribution[i];
        if (!lowFound && below >= kLowerTail - kRoundingSlack) {
            range.Low = value;
            lowFound = true;
        }
        if (!highFound && below >= kUpperTail - kRoundingSlack) {
            range.High = value;
            highFound = true;
        }
    }
    return range;
}

const TUsualRange& UsualRange(TFigureKind kind, int favourable, int spins) {
    if (favourable < 1 || favourable >= kWheelSize || spins < 0 || spins > kMoveLimit) {
        throw std::out_of_range("no usual range for this set or game length");
    }
    static std::array<std::array<std::once_flag, kWheelSize>, kFigureKindCount> built;
    static std::array<std::array<TRangeTable, kWheelSize>, kFigureKindCount> tables;
    const auto k = static_cast<std::size_t>(kind);
    const auto f = static_cast<std::size_t>(favourable);
    std::call_once(built[k][f], [&] { tables[k][f] = BuildTable(kind, favourable); });
    return tables[k][f][static_cast<std::size_t>(spins)];
}

TFigureCheck CheckFigure(TFigureKind kind, int favourable, int spins, int value) {
    const TUsualRange& range = UsualRange(kind, favourable, spins);
    return {range, !range.Holds(value)};
}

double ChanceOutside(TFigureKind kind, int favourable, int spins) {
    const TUsualRange& range = UsualRange(kind, favourable, spins);
    const auto distribution = FigureDistribution(kind, {favourable, kWheelSize}, spins);
    const double inside = std::accumulate(distribution.begin() + range.Low,
                                          distribution.begin() + range.High + 1, 0.0);
    return std::max(0.0, 1.0 - inside);
}

double ExpectedNumbersOutside(int spins) {
    return kWheelSize * ChanceOutside(TFigureKind::Hits, 1, spins);
}

TUsualRange BinomialRange(int trials, TChance chance) {
    const TWeights weights = BinomialWeights(std::max(trials, 0), chance);
    return CentralRange(weights.P, weights.First);
}

} // namespace quintaro
