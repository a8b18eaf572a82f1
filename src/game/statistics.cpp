#include "game/statistics.h"

#include "game/readout_text.h"
#include "game/spin_game.h"

#include <array>
#include <string_view>

namespace quintaro {

namespace {

struct TTallyLine {
    std::string_view Label;
    std::int32_t (TSpinGame::*Counter)() const;
};

// Odd stands before even here, unlike the probability box.
constexpr std::array<TTallyLine, 7> kTallyLines{{
    {"  Красное:  ", &TSpinGame::RedCount},
    {"  Чёрное:  ", &TSpinGame::BlackCount},
    {"  ODD:  ", &TSpinGame::OddCount},
    {"  EVEN:  ", &TSpinGame::EvenCount},
    {"  1-18:  ", &TSpinGame::LowCount},
    {"  19-36:  ", &TSpinGame::HighCount},
    {"  Zero:  ", &TSpinGame::ZeroCount},
}};

} // namespace

void WriteStatisticsLines(const TSpinGame& game, TGameReadout& readout) {
    AppendNumberLine(readout.StatisticsLines, "Число ходов:  ", game.MoveCount());
    for (const TTallyLine& line : kTallyLines) {
        AppendNumberLine(readout.StatisticsLines, line.Label, (game.*line.Counter)());
    }
}

void WritePercentLines(const TSpinGame& game, TGameReadout& readout) {
    const std::int32_t moves = game.MoveCount();
    for (const TTallyLine& line : kTallyLines) {
        const std::int32_t count = (game.*line.Counter)();
        AppendPercentLine(readout.PercentLines, "", moves > 0 ? count * 100 / moves : 0);
    }
}

} // namespace quintaro
