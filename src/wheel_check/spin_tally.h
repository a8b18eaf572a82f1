// SPDX-License-Identifier: MIT
// What the wheel check keeps of a list of results, however long: the count of each number and the
// few running sums the independence tests need, never the list itself.
#pragma once

#include "game/wheel_table.h"

#include <array>
#include <cstdint>

namespace quintaro {

using TWheelCounts = std::array<std::uint64_t, kWheelSize>; // indexed by the number

class TSpinTally {
public:
    void Add(int number);
    // The next result does not follow the last one on the same wheel (another list begins), so
    // the pair they make is not counted.
    void EndSequence() { FPrevious = -1; }
    // Another list's results after these, as a sequence of its own: no pair spans the two, and
    // its first colour run is counted as a run of its own.
    void Merge(const TSpinTally& later);

    const TWheelCounts& Counts() const { return FCounts; }
    std::uint64_t Total() const { return FTotal; }
    // Red/black runs, zeros left out: a zero neither ends a run nor starts one.
    std::uint64_t ColourRuns() const { return FColourRuns; }
    // Consecutive results, and those of them at most kNearReach pockets apart on the wheel.
    std::uint64_t Pairs() const { return FPairs; }
    std::uint64_t NearPairs() const { return FNearPairs; }

    bool operator==(const TSpinTally&) const = default;

private:
    TWheelCounts FCounts{};
    std::uint64_t FTotal = 0;
    std::uint64_t FColourRuns = 0;
    std::uint64_t FPairs = 0;
    std::uint64_t FNearPairs = 0;
    int FPrevious = -1;
    int FLastColour = -1; // 1 red, 0 black, -1 none yet
};

// Two results are near when the second lands within this many pockets of the first: the
// neighbourhood the board lights around the last result.
inline constexpr int kNearReach = 2;

// Pockets apart on the wheel, the shorter way round: 0 to 18.
int WheelDistance(int first, int second);

} // namespace quintaro
