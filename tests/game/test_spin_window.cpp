// SPDX-License-Identifier: MIT
#include "game/spin_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace quintaro {
namespace {

// Each case pairs a count of ones among twelve entries with the share expected for it.
class ShareTable : public ::testing::TestWithParam<std::pair<int, int>> {};

// The share is ones × 100 / 12 with the fraction dropped: 5 ones give 500 / 12 = 41.67, so 41, and
// 11 ones give 91.
TEST_P(ShareTable, IsTruncatedTwelfthsOfAHundred) {
    const auto [ones, share] = GetParam();
    TSpinWindow window;
    for (int i = 0; i < 12; ++i) {
        window.Append(i < ones ? '1' : '0');
    }
    EXPECT_EQ(window.Ones(), ones);
    EXPECT_EQ(ShareOf(window), share);
}

INSTANTIATE_TEST_SUITE_P(ZeroToTwelveOnes, ShareTable,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 8}, std::pair{2, 16},
                                           std::pair{3, 25}, std::pair{4, 33}, std::pair{5, 41},
                                           std::pair{6, 50}, std::pair{7, 58}, std::pair{8, 66},
                                           std::pair{9, 75}, std::pair{10, 83}, std::pair{11, 91},
                                           std::pair{12, 100}),
                         [](const auto& testCase) {
                             return "Ones" + std::to_string(testCase.param.first);
                         });

TEST(SpinWindow, AppendsAtTheNewestEndAndDropsTheOldest) {
    // Text runs oldest to newest, so Append adds at the right and DropOldest takes the leading
    // '0'.
    TSpinWindow window("01");
    window.Append('1');
    EXPECT_EQ(window.Text(), "011");
    window.DropOldest();
    EXPECT_EQ(window.Text(), "11");
    EXPECT_EQ(window.Count(), 2);
    EXPECT_EQ(window.Ones(), 2);
}

// The ones are counted as entries come and go; the count must follow the
// entries whichever end a one arrives at or leaves from.
TEST(SpinWindow, TheOnesFollowTheEntriesAsTheyComeAndGo) {
    TSpinWindow window("1101");
    // Each 'd' drops the oldest and any other character is appended; the run of seven drops
    // empties the four-entry window and then drops from empty three more times, where the count
    // must stay at zero.
    const std::string steps = "1d0dd1dddd1101ddddddd0";
    for (const char step : steps) {
        if (step == 'd') {
            window.DropOldest();
        } else {
            window.Append(step);
        }
        const auto ones = std::count(window.Text().begin(), window.Text().end(), '1');
        ASSERT_EQ(window.Ones(), ones) << "after " << window.Text();
    }
    // Refilling replaces every entry, so the count becomes the template's six whatever the window
    // held before.
    window.RefillFrom(DefaultWindowTemplate());
    EXPECT_EQ(window.Ones(), 6);
}

TEST(SpinWindow, DroppingFromAnEmptyWindowLeavesItEmpty) {
    TSpinWindow window;
    window.DropOldest();
    EXPECT_EQ(window.Count(), 0);
    EXPECT_EQ(ShareOf(window), 0);
}

TEST(SpinWindow, RefillMakesAnExactCopyOfThePattern) {
    TSpinWindow window("1111");
    window.RefillFrom(DefaultWindowTemplate());
    EXPECT_EQ(window, DefaultWindowTemplate());
}

TEST(SpinWindow, TheTemplateAlternatesFromZeroWithSixOnes) {
    EXPECT_EQ(DefaultWindowTemplate().Text(), "010101010101");
    EXPECT_EQ(DefaultWindowTemplate().Ones(), 6);
}

} // namespace
} // namespace quintaro
