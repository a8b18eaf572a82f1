// SPDX-License-Identifier: MIT
// Is this wheel fair? Every test the wheel check makes of a list of results, each with its
// statistic and p-value, and the verdict they give together.
#pragma once

#include "game/wheel_layout.h"
#include "wheel_check/sector_scan.h"
#include "wheel_check/spin_tally.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quintaro {

// A chi-square test of observed counts against a fair wheel's expected ones. It is not yet valid
// while some cell expects fewer than five results.
struct TChiSquareTest {
    double Statistic = 0.0;
    int DegreesOfFreedom = 0;
    double PValue = 1.0;
    double SmallestExpected = 0.0;

    bool Valid() const { return SmallestExpected >= 5.0; }
};

// The groups of numbers tested, zero left out of all but the racetrack's sectors. Cells come in
// a fixed order: the dozens and columns as NumberSets() lists them; red then black; even then
// odd; 1-18 then 19-36; Voisins du zéro, Tiers du cylindre, Orphelins.
enum class TGroupKind { Dozens, Columns, Colours, Parity, Halves, Sectors };
inline constexpr std::size_t kGroupKindCount = 6;

struct TGroupCell {
    TNumberMask Members = 0;
    std::uint64_t Observed = 0;
    double Expected = 0.0;
    double Z = 0.0;
};

struct TGroupTest {
    TGroupKind Kind = TGroupKind::Dozens;
    std::vector<TGroupCell> Cells;
    TChiSquareTest Test;
};

// Wald and Wolfowitz's runs test on red and black: too few runs is streaks, too many is
// alternation. Two-sided; valid from ten of each colour.
struct TRunsTest {
    std::uint64_t Runs = 0;
    std::uint64_t Red = 0;
    std::uint64_t Black = 0;
    double Expected = 0.0;
    double Z = 0.0;
    double PValue = 1.0;
    bool Valid = false;
};

// Whether a result lands within kNearReach pockets of the one before more often than the counts
// alone make likely (a dealer's or a wheel's signature). One-sided.
struct TNeighbourTest {
    std::uint64_t Pairs = 0;
    std::uint64_t NearPairs = 0;
    double Expected = 0.0;
    double Z = 0.0;
    double PValue = 1.0;
};

// The power the list has to find one pocket that comes up kBiasRatio times as often as it should,
// with the hottest-number test at the family's level.
inline constexpr double kBiasRatio = 1.5;
inline constexpr double kPower = 0.8;
inline constexpr double kFamilyLevel = 0.05;

struct TPowerFigures {
    std::uint64_t Spins = 0;
    std::uint64_t SpinsNeeded = 0; // for kPower against kBiasRatio
    double DetectableRatio = 0.0;  // the bias this list finds with kPower; infinite when none
};

// The hottest-number test as its power is worked out: a pocket of a list of spins is hot when its
// count reaches the critical count, the smallest that a fair pocket reaches with a chance of at
// most Šidák's share of the family's level; spins + 1 when none is that rare. Exact, from the
// binomial distribution.
std::uint64_t CriticalCount(std::uint64_t spins, double level);
// The chance that a pocket coming up ratio times as often as it should reaches it.
double HotPocketPower(std::uint64_t spins, double ratio, double level);
// The spins from which on every list has at least the power against the ratio; the largest
// number when no list has (a ratio of 1 or less, a power of 1).
std::uint64_t SpinsForPower(double ratio, double power, double level);
// The smallest ratio a list of spins finds with the power; infinite when it finds none.
double DetectableRatio(std::uint64_t spins, double power, double level);

// The tests that judge the wheel together.
enum class TTestId {
    Numbers,
    Dozens,
    Columns,
    Colours,
    Parity,
    Halves,
    Sectors,
    ArcScan,
    HotNumber,
    ColdNumber,
    Runs,
    Neighbours
};

// A test that stands out, with its p-value corrected by Holm's method for all the tests made.
struct TStandout {
    TTestId Test = TTestId::Numbers;
    double PValue = 1.0;
    double AdjustedPValue = 1.0;
};

struct TVerdict {
    std::vector<TStandout> Standouts; // smallest corrected p-value first
    std::vector<TTestId> NotYetValid; // left out of the verdict
    bool EnoughSpins = false;         // at least SpinsNeeded
};

struct TWheelReport {
    std::uint64_t Spins = 0;
    TWheelCounts Counts{};
    TChiSquareTest Numbers;
    std::vector<TGroupTest> Groups;     // in TGroupKind order
    std::vector<TGroupCell> SectorRows; // the four racetrack sectors, Jeu zéro inside Voisins
    TArcScan Scan;
    TScanPValues ScanP;
    TRunsTest Runs;
    TNeighbourTest Neighbours;
    TPowerFigures Power;
    TVerdict Verdict;
};

// Each pocket's standardised deviation from a fair wheel, by number.
std::array<double, kWheelSize> StandardisedDeviations(const TWheelCounts& counts);

TChiSquareTest TestNumbers(const TWheelCounts& counts);
TGroupTest TestGroup(TGroupKind kind, const TWheelCounts& counts);
// The four racetrack sectors, each against a fair wheel.
std::vector<TGroupCell> RacetrackRows(const TWheelCounts& counts);
TRunsTest TestRuns(const TSpinTally& tally);
TNeighbourTest TestNeighbours(const TSpinTally& tally);

// Holm's step-down correction of p-values, in their order.
std::vector<double> HolmAdjusted(const std::vector<double>& pValues);

// Every test, the Monte Carlo on every core; nothing when cancelled.
std::optional<TWheelReport> CheckWheel(const TSpinTally& tally, const TMonteCarloOptions& options,
                                       TCheckProgress& progress);

} // namespace quintaro
