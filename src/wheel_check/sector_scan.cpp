// SPDX-License-Identifier: MIT
// The scan of every arc of neighbouring pockets and its Monte Carlo.
#include "wheel_check/sector_scan.h"

#include "game/wheel_layout.h"
#include "wheel_check/fair_counts.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <thread>
#include <vector>

namespace quintaro {

namespace {

// Fixes which random stream each replicate draws from: chunk k always uses stream (RunNumber, k),
// so the p-values do not depend on the thread count or on which thread took which chunk. Changing
// this size changes every figure. With 10000 replicates there are 100 chunks.
constexpr std::uint64_t kChunkReplicates = 100;
// Z values computed the same way from the same counts are equal; the margin only keeps a
// replicate that ties the list from being lost to rounding.
constexpr double kTieMargin = 1e-9;

// The z-score is taken against the binomial count of an arc holding length of the 37 pockets. For
// example, 370 spins and length 2 give share 2/37, expected 20 and spread sqrt(20 * 35/37) ≈ 4.35,
// so 29 observed gives z ≈ 2.07. With no spins the spread is 0 and z is set to 0 rather than
// dividing by zero.
TArc MakeArc(std::size_t first, int length, std::uint64_t observed, std::uint64_t spins) {
    const double share = static_cast<double>(length) / kWheelSize;
    const double expected = static_cast<double>(spins) * share;
    const double spread = std::sqrt(expected * (1.0 - share));
    const double z = spread > 0.0 ? (static_cast<double>(observed) - expected) / spread : 0.0;
    return {first, length, observed, expected, z};
}

constexpr std::size_t kTwiceRound = 2 * static_cast<std::size_t>(kWheelSize);

// The counts in wheel order, twice round, so that every arc is one stretch.
std::array<std::uint64_t, kTwiceRound> AroundTwice(const TWheelCounts& counts) {
    // Place p holds the count of kWheelOrder[p % 37]. An arc starting at place 36 with length 18
    // therefore reads places 36 to 53 without wrapping.
    std::array<std::uint64_t, kTwiceRound> around{};
    for (std::size_t place = 0; place < around.size(); ++place) {
        around[place] = counts[static_cast<std::size_t>(kWheelOrder[place % kWheelSize])];
    }
    return around;
}

TArc HottestArc(const std::array<std::uint64_t, kTwiceRound>& around, int length,
                std::uint64_t spins) {
    const auto span = static_cast<std::size_t>(length);
    // Sliding window over the doubled counts. The first window covers places 0 to length-1, and
    // each step adds the pocket entering at first+span-1 and drops the one leaving at first-1. The
    // highest index read is 36+17 = 53, inside the 74 places. The strict > keeps the earliest
    // start on a tie.
    std::uint64_t sum = std::accumulate(around.begin(), around.begin() + length, std::uint64_t{0});
    std::uint64_t best = sum;
    std::size_t bestFirst = 0;
    for (std::size_t first = 1; first < kWheelSize; ++first) {
        sum += around[first + span - 1];
        sum -= around[first - 1];
        if (sum > best) {
            best = sum;
            bestFirst = first;
        }
    }
    return MakeArc(bestFirst, length, best, spins);
}

TArc ColdestPocket(const TWheelCounts& counts, std::uint64_t spins) {
    std::size_t coldest = 0;
    // The strict < keeps the first pocket in wheel order on a tie. The returned First is a wheel
    // place, not a number.
    for (std::size_t place = 1; place < kWheelSize; ++place) {
        if (counts[static_cast<std::size_t>(kWheelOrder[place])] <
            counts[static_cast<std::size_t>(kWheelOrder[coldest])]) {
            coldest = place;
        }
    }
    return MakeArc(coldest, 1, counts[static_cast<std::size_t>(kWheelOrder[coldest])], spins);
}

struct TExceedances {
    std::uint64_t Hottest = 0;
    std::uint64_t HottestNumber = 0;
    std::uint64_t ColdestNumber = 0;
};

TExceedances RunChunk(const TArcScan& observed, std::uint64_t spins, std::uint64_t replicates,
                      TRandomStream random) {
    TExceedances found;
    // Each replicate is a fair wheel's list of the same length, scanned the same way as the list.
    // The hottest arc is compared by Z with the tie margin, because arcs of different lengths are
    // being compared. The single pockets all share length 1 and spins, so their Z is monotone in
    // the count and the raw counts compare exactly.
    for (std::uint64_t i = 0; i < replicates; ++i) {
        const TArcScan scan = ScanArcs(DrawWheelCounts(random, spins, FairWheel()));
        found.Hottest += scan.Hottest.Z >= observed.Hottest.Z - kTieMargin ? 1 : 0;
        found.HottestNumber += scan.HottestNumber.Observed >= observed.HottestNumber.Observed;
        found.ColdestNumber += scan.ColdestNumber.Observed <= observed.ColdestNumber.Observed;
    }
    return found;
}

double PValue(std::uint64_t exceedances, std::uint64_t replicates) {
    // The list itself counts as one replicate, so the value is never 0. For example, 0 exceedances
    // in 10000 replicates give 1/10001.
    return static_cast<double>(1 + exceedances) / static_cast<double>(1 + replicates);
}

} // namespace

TArcScan ScanArcs(const TWheelCounts& counts) {
    const std::uint64_t spins = std::accumulate(counts.begin(), counts.end(), std::uint64_t{0});
    const auto around = AroundTwice(counts);
    TArcScan scan;
    for (int length = 1; length <= kLongestArc; ++length) {
        const TArc arc = HottestArc(around, length, spins);
        scan.HottestOfLength[static_cast<std::size_t>(length - 1)] = arc;
        // Hottest is seeded with the length-1 arc and replaced only on a strictly larger Z, so a
        // tie keeps the shorter arc.
        if (length == 1 || arc.Z > scan.Hottest.Z) {
            scan.Hottest = arc;
        }
    }
    scan.HottestNumber = scan.HottestOfLength[0];
    scan.ColdestNumber = ColdestPocket(counts, spins);
    return scan;
}

std::optional<TScanPValues> ScanPValues(const TArcScan& observed, std::uint64_t spins,
                                        const TMonteCarloOptions& options,
                                        TCheckProgress& progress) {
    // Rounds up. For example, 250 replicates give 3 chunks and the last runs 250 - 200 = 50. Zero
    // replicates give no chunks and every p-value is 1.
    const std::uint64_t chunks = (options.Replicates + kChunkReplicates - 1) / kChunkReplicates;
    std::vector<TExceedances> found(chunks);
    std::atomic<std::uint64_t> next{0};
    const auto work = [&] {
        // The atomic counter hands each chunk index to exactly one thread, so found[chunk] has a
        // single writer. A thread stops once the indices run out or cancellation is seen.
        for (std::uint64_t chunk = next++; chunk < chunks && !progress.Cancelled; chunk = next++) {
            const std::uint64_t first = chunk * kChunkReplicates;
            const std::uint64_t count = std::min(kChunkReplicates, options.Replicates - first);
            found[chunk] =
                RunChunk(observed, spins, count, TRandomStream(options.RunNumber, chunk));
            progress.Done += count;
        }
    };
    // hardware_concurrency may report 0, hence the floor of 1.
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    const unsigned threads = options.Threads == 0 ? cores : options.Threads;
    std::vector<std::jthread> pool;
    // The calling thread also runs work, so only min(threads, chunks) - 1 extra threads are
    // started and none sit idle without a chunk.
    for (unsigned i = 1; i < std::min<std::uint64_t>(threads, chunks); ++i) {
        pool.emplace_back(work);
    }
    work();
    // Destroying the jthreads joins them, so every chunk is finished before found is read.
    pool.clear();
    if (progress.Cancelled) {
        // After a cancel, some chunks may never have run, so the partial counts are discarded.
        return std::nullopt;
    }
    TExceedances total;
    for (const TExceedances& chunk : found) {
        total.Hottest += chunk.Hottest;
        total.HottestNumber += chunk.HottestNumber;
        total.ColdestNumber += chunk.ColdestNumber;
    }
    const std::uint64_t r = options.Replicates;
    return TScanPValues{PValue(total.Hottest, r), PValue(total.HottestNumber, r),
                        PValue(total.ColdestNumber, r), r};
}

} // namespace quintaro
