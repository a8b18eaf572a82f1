// SPDX-License-Identifier: MIT
// Every test the wheel check makes of a list of results, and its verdict.
#include "wheel_check/wheel_check.h"

#include <algorithm>
#include <numeric>

namespace quintaro {

namespace {

// Independence tests need this many pairs of results expected near each other.
constexpr double kFewestExpectedNear = 5.0;

// One test as the verdict weighs it: a member that is not Valid is kept out of Holm's correction
// and listed as not yet valid instead.
struct TFamilyMember {
    TTestId Test;
    double PValue;
    bool Valid;
};

// Lists the tests in TTestId order. A group's id is Dozens plus its kind's value, so TGroupKind
// and TTestId must list Dozens to Sectors alike: Colours, kind 2, becomes 1 + 2, which is
// TTestId::Colours.
std::vector<TFamilyMember> Family(const TWheelReport& report) {
    std::vector<TFamilyMember> family{
        {TTestId::Numbers, report.Numbers.PValue, report.Numbers.Valid()}};
    for (const TGroupTest& group : report.Groups) {
        family.push_back(
            {static_cast<TTestId>(static_cast<int>(TTestId::Dozens) + static_cast<int>(group.Kind)),
             group.Test.PValue, group.Test.Valid()});
    }
    // The three scan p-values count from the first spin; with no spins they are not yet valid.
    const bool any = report.Spins > 0;
    family.push_back({TTestId::ArcScan, report.ScanP.Hottest, any});
    family.push_back({TTestId::HotNumber, report.ScanP.HottestNumber, any});
    family.push_back({TTestId::ColdNumber, report.ScanP.ColdestNumber, any});
    family.push_back({TTestId::Runs, report.Runs.PValue, report.Runs.Valid});
    family.push_back({TTestId::Neighbours, report.Neighbours.PValue,
                      report.Neighbours.Expected >= kFewestExpectedNear});
    return family;
}

// Only the valid members are corrected, so Holm's multipliers grow with how many tests are valid,
// not with the family's full size; a standout needs a corrected p-value below kFamilyLevel.
TVerdict Judge(const TWheelReport& report) {
    TVerdict verdict;
    std::vector<TFamilyMember> valid;
    for (const TFamilyMember& member : Family(report)) {
        if (member.Valid) {
            valid.push_back(member);
        } else {
            verdict.NotYetValid.push_back(member.Test);
        }
    }
    std::vector<double> pValues;
    pValues.reserve(valid.size());
    for (const TFamilyMember& member : valid) {
        pValues.push_back(member.PValue);
    }
    // Adjusted values come back in the order of pValues, so index i still belongs to valid[i].
    const std::vector<double> adjusted = HolmAdjusted(pValues);
    for (std::size_t i = 0; i < valid.size(); ++i) {
        if (adjusted[i] < kFamilyLevel) {
            verdict.Standouts.push_back({valid[i].Test, valid[i].PValue, adjusted[i]});
        }
    }
    // Stable, so tests with equal corrected p-values, which Holm's running maximum often makes,
    // stay in family order.
    std::stable_sort(
        verdict.Standouts.begin(), verdict.Standouts.end(),
        [](const TStandout& a, const TStandout& b) { return a.AdjustedPValue < b.AdjustedPValue; });
    verdict.EnoughSpins = report.Power.Spins >= report.Power.SpinsNeeded;
    return verdict;
}

} // namespace

// Ranks the p-values ascending, ties in input order, scales the k-th smallest (k from 0) by n - k,
// caps it at 1 and keeps a running maximum so no corrected value falls below that of a smaller p.
// For 0.01, 0.04, 0.03: 3 × 0.01 = 0.03, 2 × 0.03 = 0.06, 1 × 0.04 = 0.04 raised to 0.06, giving
// 0.03, 0.06, 0.06. Empty input gives empty output.
std::vector<double> HolmAdjusted(const std::vector<double>& pValues) {
    std::vector<std::size_t> order(pValues.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pValues[a] < pValues[b]; });
    std::vector<double> adjusted(pValues.size());
    double running = 0.0;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const double scaled = static_cast<double>(order.size() - rank) * pValues[order[rank]];
        running = std::max(running, std::min(1.0, scaled));
        adjusted[order[rank]] = running;
    }
    return adjusted;
}

// The counts come first because the number, group, sector and scan tests read them; the Monte
// Carlo can be cancelled, so nothing after it runs until it succeeds, and Judge comes last as it
// reads every field.
std::optional<TWheelReport> CheckWheel(const TSpinTally& tally, const TMonteCarloOptions& options,
                                       TCheckProgress& progress) {
    TWheelReport report;
    report.Spins = tally.Total();
    report.Counts = tally.Counts();
    report.Numbers = TestNumbers(report.Counts);
    for (std::size_t kind = 0; kind < kGroupKindCount; ++kind) {
        report.Groups.push_back(TestGroup(static_cast<TGroupKind>(kind), report.Counts));
    }
    report.SectorRows = RacetrackRows(report.Counts);
    report.Scan = ScanArcs(report.Counts);
    // Set before ScanPValues starts, so progress has its total while the replicates run.
    progress.Total = options.Replicates;
    const std::optional<TScanPValues> scanP =
        ScanPValues(report.Scan, report.Spins, options, progress);
    if (!scanP) {
        return std::nullopt;
    }
    report.ScanP = *scanP;
    report.Runs = TestRuns(tally);
    report.Neighbours = TestNeighbours(tally);
    report.Power = {report.Spins, SpinsForPower(kBiasRatio, kPower, kFamilyLevel),
                    DetectableRatio(report.Spins, kPower, kFamilyLevel)};
    report.Verdict = Judge(report);
    return report;
}

} // namespace quintaro
