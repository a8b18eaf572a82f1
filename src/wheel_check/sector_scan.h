// SPDX-License-Identifier: MIT
// The scan of every arc of neighbouring pockets, and the Monte Carlo that says how hot the hottest
// arc of a fair wheel gets: looking at every arc finds a "hot" one on any wheel.
#pragma once

#include "wheel_check/spin_tally.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace quintaro {

// Arcs of 1 to 18 pockets: a longer arc is the complement of a shorter one, hot where it is cold.
inline constexpr int kLongestArc = 18;

// An arc of Length pockets from the one at place First in wheel order, clockwise.
struct TArc {
    std::size_t First = 0;
    int Length = 0;
    std::uint64_t Observed = 0;
    double Expected = 0.0;
    double Z = 0.0; // (observed - expected) over the binomial standard deviation

    bool operator==(const TArc&) const = default;
};

// The hottest arc of each length, the hottest and coldest single pockets, of a list's counts.
struct TArcScan {
    std::array<TArc, kLongestArc> HottestOfLength{};
    TArc Hottest;       // the largest Z of all
    TArc HottestNumber; // length 1
    TArc ColdestNumber; // length 1, the smallest Z
};

TArcScan ScanArcs(const TWheelCounts& counts);

// How the wheel check's long computations report and are stopped: Done out of Total steps, and a
// flag the caller sets to stop.
struct TCheckProgress {
    std::atomic<std::uint64_t> Done{0};
    std::atomic<std::uint64_t> Total{0};
    std::atomic<bool> Cancelled{false};
};

struct TMonteCarloOptions {
    std::uint64_t Replicates = 10000;
    std::uint64_t RunNumber = 0x5175696e7461726fULL; // "Quintaro" in ASCII: any fixed number
    unsigned Threads = 0;                            // 0: every core
};

// Replicates of a fair wheel's list of the same length, in fixed chunks of their own streams, so
// that the figures are the same for any number of threads. Each p-value counts the replicates at
// least as extreme as the list, plus the list itself: (1 + exceedances) / (1 + replicates).
struct TScanPValues {
    double Hottest = 1.0;
    double HottestNumber = 1.0;
    double ColdestNumber = 1.0;
    std::uint64_t Replicates = 0;
};

// Nothing when cancelled.
std::optional<TScanPValues> ScanPValues(const TArcScan& observed, std::uint64_t spins,
                                        const TMonteCarloOptions& options,
                                        TCheckProgress& progress);

} // namespace quintaro
