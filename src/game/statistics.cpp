// SPDX-License-Identifier: MIT
// The engine's tally lines and percentages, from the tallies and the move count.
#include "game/statistics.h"

#include <array>
#include <string_view>

namespace quintaro {

namespace {

struct TTallyLine {
    std::string_view Label;
    TTally Tally;
};

// Odd stands before even here, unlike the probability box.
constexpr auto kTallyLines = std::to_array<TTallyLine>({
    {"  Красное:  ", TTally::Red},
    {"  Чёрное:  ", TTally::Black},
    {"  ODD:  ", TTally::Odd},
    {"  EVEN:  ", TTally::Even},
    {"  1-18:  ", TTally::Low},
    {"  19-36:  ", TTally::High},
    {"  Zero:  ", TTally::Zero},
});
static_assert(kTallyLines.size() == kTallyCount, "every tally has its statistics line");

} // namespace

void WriteStatisticsLines(const TTallies& tallies, std::int32_t moveCount, TLineWriter& lines) {
    lines.AddNumber("Число ходов:  ", moveCount);
    for (const TTallyLine& line : kTallyLines) {
        lines.AddNumber(line.Label, tallies[line.Tally]);
    }
}

void WritePercentLines(const TTallies& tallies, std::int32_t moveCount, TLineWriter& lines) {
    for (const TTallyLine& line : kTallyLines) {
        // The cycle has just counted its result, so there is at least one move.
        lines.AddPercent("", moveCount > 0 ? tallies[line.Tally] * 100 / moveCount : 0);
    }
}

} // namespace quintaro
