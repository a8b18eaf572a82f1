// SPDX-License-Identifier: MIT
// The simulated wheel's generator against its published reference outputs, and the exactness of
// its mapping onto a range.
#include "game/random_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace quintaro {
namespace {

TEST(RandomStream, SplitMix64GivesItsPublishedOutputs) {
    TSplitMix64 spread(1234567);
    for (const std::uint64_t expected :
         {6457827717110365317ULL, 3203168211198807973ULL, 9817491932198370423ULL,
          4593380528125082431ULL, 16408922859458223821ULL}) {
        EXPECT_EQ(spread.Next(), expected);
    }
}

TEST(RandomStream, Xoshiro256StarStarGivesItsReferenceOutputs) {
    TRandomStream random = TRandomStream::FromState(1, 2, 3, 4);
    for (const std::uint64_t expected : {11520ULL, 0ULL, 1509978240ULL, 1215971899390074240ULL}) {
        EXPECT_EQ(random.Next(), expected);
    }
}

// The same run number and stream give the same draws; another stream or run number gives others.
TEST(RandomStream, RunNumberAndStreamFixTheDraws) {
    TRandomStream first(1, 7);
    TRandomStream again(1, 7);
    TRandomStream otherStream(1, 8);
    TRandomStream otherRun(2, 7);
    const std::uint64_t draw = first.Next();
    EXPECT_EQ(again.Next(), draw);
    EXPECT_NE(otherStream.Next(), draw);
    EXPECT_NE(otherRun.Next(), draw);
}

// With the bound 3 * 2^30, plain multiply-and-shift would give every third value twice the
// weight of the others: values divisible by 3 would make half the draws instead of a third.
TEST(RandomStream, BelowRejectsTheDrawsThatWouldBiasLowValues) {
    constexpr std::uint32_t kBound = 3U << 30;
    TRandomStream random(42);
    constexpr int kDraws = 30000;
    int divisible = 0;
    for (int i = 0; i < kDraws; ++i) {
        const std::uint32_t value = random.Below(kBound);
        ASSERT_LT(value, kBound);
        divisible += value % 3 == 0 ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(divisible) / kDraws, 1.0 / 3, 0.02);
}

TEST(RandomStream, FairSpinsCoverTheWheelAndNothingElse) {
    TRandomStream random(1);
    std::array<int, 37> hits{};
    for (int i = 0; i < 37 * 200; ++i) {
        const int number = FairSpin(random);
        ASSERT_GE(number, 0);
        ASSERT_LE(number, 36);
        ++hits[static_cast<std::size_t>(number)];
    }
    for (const int count : hits) {
        EXPECT_GT(count, 100);
        EXPECT_LT(count, 300);
    }
}

TEST(RandomStream, UnitStaysInTheHalfOpenInterval) {
    TRandomStream random(3);
    for (int i = 0; i < 1000; ++i) {
        const double u = random.Unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

} // namespace
} // namespace quintaro
