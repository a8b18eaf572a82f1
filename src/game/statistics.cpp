// SPDX-License-Identifier: MIT
// The engine's tally lines and percentages, from the tallies and the move count.
#include "game/statistics.h"

#include "game/table_words.h"

#include <array>
#include <cstddef>
#include <string>

namespace quintaro {

namespace {

struct TTallyLine {
    std::string Label; // "  Красное:  "
    TTally Tally;
};

// Odd stands before even here, unlike the probability box.
constexpr std::array kTallyOrder{TTally::Red, TTally::Black, TTally::Odd, TTally::Even,
                                 TTally::Low, TTally::High,  TTally::Zero};
static_assert(kTallyOrder.size() == kTallyCount, "every tally has its statistics line");

// Made once, from the tallies' names.
const std::array<TTallyLine, kTallyCount>& TallyLines() {
    static const std::array<TTallyLine, kTallyCount> lines = [] {
        std::array<TTallyLine, kTallyCount> made;
        for (std::size_t line = 0; line < kTallyCount; ++line) {
            const TTally tally = kTallyOrder[line];
            made[line] = {"  " + std::string(TallyName(tally)) + ":  ", tally};
        }
        return made;
    }();
    return lines;
}

} // namespace

void WriteStatisticsLines(const TTallies& tallies, std::int32_t moveCount, TLineWriter& lines) {
    lines.AddNumber("Число ходов:  ", moveCount);
    for (const TTallyLine& line : TallyLines()) {
        lines.AddNumber(line.Label, tallies[line.Tally]);
    }
}

void WritePercentLines(const TTallies& tallies, std::int32_t moveCount, TLineWriter& lines) {
    for (const TTallyLine& line : TallyLines()) {
        // The cycle has just counted its result, so there is at least one move.
        lines.AddPercent("", moveCount > 0 ? tallies[line.Tally] * 100 / moveCount : 0);
    }
}

} // namespace quintaro
