// SPDX-License-Identifier: MIT
// The program's own random numbers for simulated wheels: a fixed, documented generator and an
// exact mapping onto a range, so that one run number gives the same spins on every platform and
// with every standard library.
#pragma once

#include <cstdint>

namespace quintaro {

// SplitMix64 (Steele, Lea and Flood, 2014): used to spread one number over a generator's state.
class TSplitMix64 {
public:
    explicit TSplitMix64(std::uint64_t start) : FState(start) {}
    std::uint64_t Next();

private:
    std::uint64_t FState;
};

// xoshiro256** 1.0 (Blackman and Vigna, 2018), its 256-bit state filled by SplitMix64 from the
// run number and the stream's number. Streams of one run are independent for any practical purpose,
// so a run split into fixed chunks, one stream each, gives the same figures however many threads
// share the chunks.
class TRandomStream {
public:
    explicit TRandomStream(std::uint64_t runNumber, std::uint64_t stream = 0);

    // A generator in a given state, as the published reference outputs start from one.
    static TRandomStream FromState(std::uint64_t a, std::uint64_t b, std::uint64_t c,
                                   std::uint64_t d);

    std::uint64_t Next();

    // A uniform integer in [0, bound) for 0 < bound < 2^32, exactly uniform: the upper 32 bits of
    // a draw are scaled by multiplication and the few draws that would favour low values are
    // rejected and drawn again (Lemire, 2019).
    std::uint32_t Below(std::uint32_t bound);

    // A uniform double in [0, 1) from the upper 53 bits of a draw.
    double Unit();

private:
    TRandomStream() = default;

    std::uint64_t FState[4] = {};
};

// One spin of a fair single-zero wheel: 0-36, each with probability 1/37.
inline int FairSpin(TRandomStream& random) {
    return static_cast<int>(random.Below(37));
}

} // namespace quintaro
