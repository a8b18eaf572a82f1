// SPDX-License-Identifier: MIT
// The generator's arithmetic, written out so that no library's choice enters a figure.
#include "game/random_stream.h"

namespace quintaro {

namespace {

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// The starts of different streams are set far apart before SplitMix64 spreads them, so two streams
// never start from neighbouring SplitMix64 states.
constexpr std::uint64_t kStreamSpacing = 0xd1b54a32d192ed03ULL;

} // namespace

std::uint64_t TSplitMix64::Next() {
    FState += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = FState;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

TRandomStream::TRandomStream(std::uint64_t runNumber, std::uint64_t stream) {
    TSplitMix64 spread(runNumber ^ (stream * kStreamSpacing));
    for (std::uint64_t& word : FState) {
        word = spread.Next();
    }
}

TRandomStream TRandomStream::FromState(std::uint64_t a, std::uint64_t b, std::uint64_t c,
                                       std::uint64_t d) {
    TRandomStream random;
    random.FState[0] = a;
    random.FState[1] = b;
    random.FState[2] = c;
    random.FState[3] = d;
    return random;
}

std::uint64_t TRandomStream::Next() {
    const std::uint64_t result = RotateLeft(FState[1] * 5, 7) * 9;
    const std::uint64_t t = FState[1] << 17;
    FState[2] ^= FState[0];
    FState[3] ^= FState[1];
    FState[1] ^= FState[2];
    FState[0] ^= FState[3];
    FState[2] ^= t;
    FState[3] = RotateLeft(FState[3], 45);
    return result;
}

std::uint32_t TRandomStream::Below(std::uint32_t bound) {
    std::uint64_t product = (Next() >> 32) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        // 2^32 mod bound: the draws that would give the low values one extra chance.
        const std::uint32_t rejected = static_cast<std::uint32_t>(-bound) % bound;
        while (low < rejected) {
            product = (Next() >> 32) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

double TRandomStream::Unit() {
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

} // namespace quintaro
