// SPDX-License-Identifier: MIT
// The chi-square tests of the numbers and of the groups a table bets on.
#include "wheel_check/distributions.h"
#include "wheel_check/wheel_check.h"

#include "game/wheel_table.h"

#include <bit>
#include <cmath>
#include <numeric>

namespace quintaro {

namespace {

// A bit at each entry's Number for every non-zero entry whose field equals value, so zero is in no
// such mask.
TNumberMask MaskWhere(char TWheelEntry::*bit, char value) {
    TNumberMask mask = 0;
    for (const TWheelEntry& entry : WheelTable()) {
        mask |= !entry.IsZero() && entry.*bit == value ? TNumberMask{1} << entry.Number : 0;
    }
    return mask;
}

// The first count sets of the group, in the order NumberSets gives them; fewer if the group has
// fewer.
std::vector<TNumberMask> SetsOf(TNumberGroup group, std::size_t count) {
    std::vector<TNumberMask> masks;
    for (const TNumberSet& set : NumberSets()) {
        if (set.Group == group && masks.size() < count) {
            masks.push_back(set.Members);
        }
    }
    return masks;
}

std::vector<TNumberMask> CellsOf(TGroupKind kind) {
    switch (kind) {
    case TGroupKind::Dozens:
        return SetsOf(TNumberGroup::Dozens, 3);
    case TGroupKind::Columns:
        return SetsOf(TNumberGroup::Columns, 3);
    case TGroupKind::Colours:
        // The two-way splits put the '1' side first and the '0' side second; zero lies in neither.
        return {MaskWhere(&TWheelEntry::ColourBit, '1'), MaskWhere(&TWheelEntry::ColourBit, '0')};
    case TGroupKind::Parity:
        return {MaskWhere(&TWheelEntry::ParityBit, '1'), MaskWhere(&TWheelEntry::ParityBit, '0')};
    case TGroupKind::Halves:
        return {MaskWhere(&TWheelEntry::RangeBit, '1'), MaskWhere(&TWheelEntry::RangeBit, '0')};
    case TGroupKind::Sectors:
        return SetsOf(TNumberGroup::Sectors, 3);
    }
    return {};
}

// Sums the counts of the numbers whose bit is set in members.
std::uint64_t CountOf(TNumberMask members, const TWheelCounts& counts) {
    std::uint64_t count = 0;
    for (int number = 0; number < kWheelSize; ++number) {
        count += ((members >> number) & 1U) != 0 ? counts[static_cast<std::size_t>(number)] : 0;
    }
    return count;
}

// A cell of `pockets` numbers among `of` equally likely ones, in a list of `spins` results.
TGroupCell MakeCell(TNumberMask members, const TWheelCounts& counts, std::uint64_t spins, int of) {
    // Expected and Z follow a binomial of spins trials with chance share: a dozen of 12 among 36
    // in 360 spins expects 120, spread √(120 · 2/3) ≈ 8.94, so 135 observed gives Z ≈ 1.68.
    const double share = static_cast<double>(std::popcount(members)) / of;
    TGroupCell cell{members, CountOf(members, counts), static_cast<double>(spins) * share, 0.0};
    const double spread = std::sqrt(cell.Expected * (1.0 - share));
    cell.Z = spread > 0.0 ? (static_cast<double>(cell.Observed) - cell.Expected) / spread : 0.0;
    return cell;
}

TChiSquareTest ChiSquareOf(const std::vector<TGroupCell>& cells) {
    TChiSquareTest test;
    test.DegreesOfFreedom = static_cast<int>(cells.size()) - 1;
    // Starting from the first cell lets the loop take the minimum; an empty list keeps 0 and
    // reports a p-value of 1.
    test.SmallestExpected = cells.empty() ? 0.0 : cells.front().Expected;
    for (const TGroupCell& cell : cells) {
        const double apart = static_cast<double>(cell.Observed) - cell.Expected;
        test.Statistic += cell.Expected > 0.0 ? apart * apart / cell.Expected : 0.0;
        test.SmallestExpected = std::min(test.SmallestExpected, cell.Expected);
    }
    // A cell expecting nothing, as when there are no spins, gives a p-value of 1 instead of
    // dividing by zero.
    test.PValue = test.SmallestExpected > 0.0
                      ? ChiSquareSurvival(test.Statistic, test.DegreesOfFreedom)
                      : 1.0;
    return test;
}

std::vector<TGroupCell> CellsCounted(const std::vector<TNumberMask>& masks,
                                     const TWheelCounts& counts, bool withZero) {
    const std::uint64_t all = std::accumulate(counts.begin(), counts.end(), std::uint64_t{0});
    // Without zero, zero's results leave the total and each share is out of 36, so a colour or
    // parity test sees only the non-zero spins.
    const std::uint64_t spins = withZero ? all : all - counts[0];
    std::vector<TGroupCell> cells;
    cells.reserve(masks.size());
    for (const TNumberMask mask : masks) {
        cells.push_back(MakeCell(mask, counts, spins, withZero ? kWheelSize : kWheelSize - 1));
    }
    return cells;
}

std::vector<TNumberMask> Pockets() {
    std::vector<TNumberMask> pockets;
    pockets.reserve(kWheelSize);
    for (int number = 0; number < kWheelSize; ++number) {
        pockets.push_back(TNumberMask{1} << number);
    }
    return pockets;
}

} // namespace

std::array<double, kWheelSize> StandardisedDeviations(const TWheelCounts& counts) {
    std::array<double, kWheelSize> z{};
    // Every pocket is a cell of one number among all 37, so each Z compares a count with spins/37.
    const std::vector<TGroupCell> cells = CellsCounted(Pockets(), counts, true);
    for (std::size_t number = 0; number < z.size(); ++number) {
        z[number] = cells[number].Z;
    }
    return z;
}

TChiSquareTest TestNumbers(const TWheelCounts& counts) {
    return ChiSquareOf(CellsCounted(Pockets(), counts, true));
}

TGroupTest TestGroup(TGroupKind kind, const TWheelCounts& counts) {
    // Only sectors are counted against all 37 numbers; the other kinds leave zero out.
    TGroupTest test{kind, CellsCounted(CellsOf(kind), counts, kind == TGroupKind::Sectors), {}};
    test.Test = ChiSquareOf(test.Cells);
    return test;
}

std::vector<TGroupCell> RacetrackRows(const TWheelCounts& counts) {
    // The first four sector sets, each against all 37 numbers.
    return CellsCounted(SetsOf(TNumberGroup::Sectors, 4), counts, true);
}

} // namespace quintaro
