// SPDX-License-Identifier: MIT
#include "game/readout_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintaro {
namespace {

using Lines = std::vector<std::string>;

TEST(LineWriter, WritesOverTheOldLinesAndDropsTheRest) {
    Lines lines{"a much longer line than the new one", "old", "left over", "also left over"};
    {
        // The check runs after the writer's block closes, so the old lines past the last one
        // written are dropped by then.
        TLineWriter writer(lines);
        writer.Add("new");
        writer.AddNumber("  Zero:  ", 12);
    }
    EXPECT_EQ(lines, (Lines{"new", "  Zero:  12"}));
}

TEST(LineWriter, AddsLinesBeyondTheOldOnes) {
    Lines lines{"old"};
    {
        TLineWriter writer(lines);
        writer.AddPercent("EVEN = ", 42);
        // An empty prefix writes the bare percentage, "100%".
        writer.AddPercent("", 100);
        writer.AddNumber("Число ходов:  ", -7);
    }
    EXPECT_EQ(lines, (Lines{"EVEN = 42%", "100%", "Число ходов:  -7"}));
}

TEST(LineWriter, WritingNothingLeavesNoLines) {
    Lines lines{"one", "two"};
    { const TLineWriter writer(lines); }
    EXPECT_TRUE(lines.empty());
}

// The point of writing over the old lines: a line that fits its buffer keeps it.
TEST(LineWriter, ALineKeepsItsBufferFromTheLastTime) {
    Lines lines{"Ставь на Красное, a line past any inline buffer"};
    // The old line needs more bytes than the new one, so the new text fits the old buffer. The
    // pointer compared afterwards shows it was written in place.
    const char* buffer = lines.front().data();
    {
        TLineWriter writer(lines);
        writer.AddNumber("  Чёрное:  ", 2147483647);
    }
    EXPECT_EQ(lines.front(), "  Чёрное:  2147483647");
    EXPECT_EQ(lines.front().data(), buffer);
}

TEST(AppendDecimal, WritesPlainDecimal) {
    std::string text = "x";
    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int.
    for (const int value : {0, 7, 36, -1, 2147483647, -2147483647 - 1}) {
        AppendDecimal(text, value);
        text += ' ';
    }
    EXPECT_EQ(text, "x0 7 36 -1 2147483647 -2147483648 ");
}

} // namespace
} // namespace quintaro
