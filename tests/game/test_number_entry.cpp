// SPDX-License-Identifier: MIT
#include "game/number_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintaro {
namespace {

using TOutcome = TNumberEntry::TOutcome;
using TStep = TNumberEntry::TStep;

// Keys: digits, 'E' confirm, 'X' cancel, 'B' backspace.
std::vector<TStep> Type(TNumberEntry& entry, const std::string& keys) {
    // Gives one step per key, in the order typed. Any character other than E, X or B is passed to
    // Digit as key - '0', so a character that is not a digit arrives as a value outside 0 to 9.
    std::vector<TStep> steps;
    for (const char key : keys) {
        switch (key) {
        case 'E':
            steps.push_back(entry.Confirm());
            break;
        case 'X':
            steps.push_back(entry.Cancel());
            break;
        case 'B':
            steps.push_back(entry.Backspace());
            break;
        default:
            steps.push_back(entry.Digit(key - '0'));
        }
    }
    return steps;
}

// The results entered by a key sequence.
std::vector<int> Entered(const std::string& keys) {
    // Only Entered steps yield a number. Pending, refused, cleared and ignored steps add nothing.
    TNumberEntry entry;
    std::vector<int> numbers;
    for (const TStep& step : Type(entry, keys)) {
        if (step.Outcome == TOutcome::Entered) {
            numbers.push_back(step.Number);
        }
    }
    return numbers;
}

struct TTypingCase {
    const char* Name;
    const char* Keys;
    std::vector<int> Numbers;
};

class Typing : public ::testing::TestWithParam<TTypingCase> {};

TEST_P(Typing, EntersTheseResults) {
    EXPECT_EQ(Entered(GetParam().Keys), GetParam().Numbers);
}

// Each case is named by its Name field, which gtest requires to be a valid test name. "91E2036017"
// traces as follows: 9 enters at once and 1 waits, then E confirms it. Next 2 waits and 0 makes
// 20, 3 waits and 6 makes 36, 0 enters at once, and 1 waits until 7 makes 17.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Typing,
    ::testing::Values(
        TTypingCase{"SevenAtOnce", "7", {7}}, TTypingCase{"ZeroAtOnce", "0", {0}},
        TTypingCase{"FourToNineEachAtOnce", "456789", {4, 5, 6, 7, 8, 9}},
        TTypingCase{"Thirty", "30", {30}}, TTypingCase{"TwelveThenThreeConfirmed", "123E", {12, 3}},
        TTypingCase{"CancelledAlone", "3X", {}}, TTypingCase{"NothingTypedYet", "EXB", {}},
        TTypingCase{"OneConfirmed", "1E", {1}}, TTypingCase{"Twelve", "12", {12}},
        TTypingCase{"Ten", "10", {10}}, TTypingCase{"ThirtySix", "36", {36}},
        TTypingCase{"ThirtySevenRefused", "37", {}}, TTypingCase{"ThirtyNineRefused", "39", {}},
        TTypingCase{"RefusedThenFresh", "375", {5}}, TTypingCase{"CancelledThenNew", "2X5", {5}},
        TTypingCase{"BackspaceThenNew", "3B4", {4}}, TTypingCase{"ConfirmWithNothing", "E", {}},
        TTypingCase{"AGame", "91E2036017", {9, 1, 20, 36, 0, 17}}),
    [](const auto& testCase) { return testCase.param.Name; });

TEST(NumberEntry, ShowsThePendingDigitUntilItIsSettled) {
    TNumberEntry entry;
    // A 2 waits because 20 to 29 can still follow. The 8 settles it as 28, and nothing is left
    // pending.
    EXPECT_EQ(entry.Digit(2), (TStep{TOutcome::Pending, 2}));
    EXPECT_EQ(entry.Pending(), 2);
    EXPECT_EQ(entry.Digit(8), (TStep{TOutcome::Entered, 28}));
    EXPECT_FALSE(entry.Pending());
}

TEST(NumberEntry, RefusalAndClearingLeaveNothingPending) {
    TNumberEntry entry;
    // 3 waits and 8 makes 38, which is refused and not left pending. 1 then X clears the pending
    // 1. A backspace with nothing pending is ignored.
    EXPECT_EQ(Type(entry, "38"), (std::vector<TStep>{{TOutcome::Pending, 3}, {TOutcome::Refused}}));
    EXPECT_FALSE(entry.Pending());
    EXPECT_EQ(Type(entry, "1X"), (std::vector<TStep>{{TOutcome::Pending, 1}, {TOutcome::Cleared}}));
    EXPECT_EQ(Type(entry, "B"), std::vector<TStep>{{TOutcome::Ignored}});
    EXPECT_FALSE(entry.Pending());
}

// The board takes what typing gives without a check of its own: a number entered is one of the
// wheel's, and a digit waits only where it has a tile, 1 to 3. Every sequence of three keys.
TEST(NumberEntry, EntersOnlyWheelNumbersAndWaitsOnlyOnOneToThree) {
    // Thirteen keys give 13 * 13 * 13 = 2197 sequences, each typed into a fresh entry.
    const std::string keys = "0123456789EXB";
    for (const char first : keys) {
        for (const char second : keys) {
            for (const char third : keys) {
                TNumberEntry entry;
                for (const TStep& step : Type(entry, {first, second, third})) {
                    const bool entered = step.Outcome == TOutcome::Entered;
                    const bool pending = step.Outcome == TOutcome::Pending;
                    // The check reads "not entered, or in 0 to 36", so only entered steps are
                    // bound by it. The next line does the same for pending steps and 1 to 3.
                    EXPECT_TRUE(!entered || (step.Number >= 0 && step.Number <= 36)) << step.Number;
                    EXPECT_TRUE(!pending || (step.Number >= 1 && step.Number <= 3)) << step.Number;
                }
            }
        }
    }
}

TEST(NumberEntry, IgnoresValuesThatAreNotDigits) {
    TNumberEntry entry;
    // Values outside 0 to 9 are ignored and leave nothing waiting.
    EXPECT_EQ(entry.Digit(10).Outcome, TOutcome::Ignored);
    EXPECT_EQ(entry.Digit(-1).Outcome, TOutcome::Ignored);
    EXPECT_FALSE(entry.Pending());
}

} // namespace
} // namespace quintaro
